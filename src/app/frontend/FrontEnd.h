// The SDL front end: a window (or an offscreen picture) that shows the engine's frames, and the input
// and application events that go back to the engine. The only place, with its neighbours in this
// folder, that talks to SDL.
#pragma once
#include "app/frontend/SdlLibraries.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frontend/DrawListRenderer.h"
#include "app/frontend/Fonts.h"
#include "app/StartTrace.h"
#include "platform/draw/DrawList.h"
#include "platform/core/Engine.h"
#include "platform/draw/KeyboardFocus.h"
#include "platform/draw/ScreenCapture.h"
#include "platform/draw/SpriteAddressLoader.h"

namespace hm {

class FrontEnd final : public ScreenCapture {
public:
    // A resizable window of this many pixels (with `fit`, scaled down to fit the screen). Null and error set
    // when SDL cannot make one.
    // videoStarted runs once SDL's video is up, before the window is made: SDL may fork a helper while it
    // starts, so work on other threads waits for that.
    static std::unique_ptr<FrontEnd> openWindow(Engine& engine, SpriteAddressLoader& sprites, int width, int height,
                                                std::string& error, const std::function<void()>& videoStarted = {},
                                                bool fit = false);
    // A software renderer onto a picture in memory: no display needed.
    static std::unique_ptr<FrontEnd> offscreen(Engine& engine, SpriteAddressLoader& sprites, int width, int height,
                                               std::string& error);
    ~FrontEnd() override;

    Fonts& fonts() { return *fonts_; }
    // Pixels at the window's left, top, right and bottom edges that the game treats as a phone's notch,
    // corners and home bar, so the safe area can be seen on a desktop.
    void setSafeInsets(std::array<int, 4> insets);
    const DrawList& lastDrawn() const { return list_; }

    // Handles what the window and the system report: taps, focus, minimising, closing.
    // False once the app is to end (the window was closed and the engine has quit).
    bool pumpEvents();
    // Draws what the last frame left, writes any screenshots asked for, shows it. A frame that draws the
    // same as the one on show is neither drawn nor presented again.
    void drawFrame(StartTrace* trace = nullptr);
    // Whether the last drawFrame drew anything new, and how many pixels it drew again to show it.
    bool frameChanged() const { return changed_; }
    long long pixelsRedrawn() const { return renderer_->pixelsRedrawn(); }
    // Starts decoding the pictures of every shown sprite and image of the loaded scenes, so that the first
    // frame finds them decoded (the window calls it after the boot, before the first step).
    int decodeShownPictures();
    // Waits until the display wants the next frame; returns the seconds since the last call.
    double pace();
    // A tap as if a pointer pressed and released at this window point (pushed through SDL's queue).
    void pushTap(Vector2 windowPoint);
    // Puts an Escape press and release on SDL's event queue, as the keyboard gives them.
    void pushBackKey();
    // A key pressed on the keyboard, as the window's events give it: Escape goes back; Tab, Shift+Tab and
    // the arrows move the focus ring, Enter and Space tap what it is on. True when the key did something.
    bool pressKey(SDL_Keycode key, Uint16 modifiers, bool repeat = false);
    GameObject* keyboardFocus() const { return focus_.focused(); }
    // A tap at a pixel of what was last drawn, straight to the hit test (offscreen runs have no queue).
    // Answers the object it reached, or none.
    GameObject* tap(Vector2 pixel);

    // Fills the screen the window is on, or gives the window back its size; F11 and Alt+Enter switch it.
    // `changed` hears each switch the player makes, to remember it.
    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    std::function<void(bool)> fullscreenChanged;
    // Whether the last drawFrame showed anything: a frame equal to the one on screen is not presented.
    bool presentedLast() const { return presentedLast_; }
    int framesPresented() const { return framesPresented_; }

    void captureScreenshot(const std::string& path) override { captures_.push_back(path); }
    bool savePng(const std::string& path) { return renderer_->savePng(path); }

private:
    FrontEnd(Engine& engine, SpriteAddressLoader& sprites);
    void setUp();
    void updateScreen();
    Vector2 toPixels(int x, int y) const;
    void setPaused(bool paused);

    Engine& engine_;
    SpriteAddressLoader& sprites_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<FontTextMeasurer> measurer_;
    std::unique_ptr<DrawListBuilder> builder_;
    std::unique_ptr<DrawListRenderer> renderer_;
    PointerInput pointer_;
    KeyboardFocus focus_;
    DrawList list_;
    std::vector<std::string> captures_;
    std::array<int, 4> insets_{0, 0, 0, 0};
    bool paused_ = false;
    bool changed_ = false;
    bool vsync_ = false, presented_ = false;
    bool videoStarted_ = false;
    Uint64 lastTick_ = 0;
    // What is on screen now, and whether the window must be drawn again whatever the frame holds (shown
    // again, resized, uncovered).
    DrawList shown_;
    bool stale_ = true, minimised_ = false, presentedLast_ = false, fullscreen_ = false;
    int framesPresented_ = 0;
};

}  // namespace hm
