#include "app/frontend/FrontEnd.h"

#include <algorithm>

#include "glue/BackTarget.h"
#include "platform/core/ContentFolder.h"
#include "platform/draw/Image.h"
#include "platform/input/Slider.h"
#include "platform/draw/SpriteRenderer.h"

namespace hm {

FrontEnd::FrontEnd(Engine& engine, SpriteAddressLoader& sprites) : engine_(engine), sprites_(sprites), pointer_(engine) {}

FrontEnd::~FrontEnd() {
    if (engine_.service<ScreenCapture>() == this) engine_.provide<ScreenCapture>(nullptr);
    if (engine_.service<TextMeasurer>() == measurer_.get()) engine_.provide<TextMeasurer>(nullptr);
    renderer_.reset();
    builder_.reset();
    measurer_.reset();
    fonts_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
// Drawing in software, SDL would still show the frame through an OpenGL texture by default: on a machine
// without a graphics card that loads a software OpenGL (tens of milliseconds and of megabytes) only to
// copy the picture. Straight to the window instead; SDL_FRAMEBUFFER_ACCELERATION set by the user holds.
void presentWithoutOpenGl() { SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT); }

// Two frames that put the same pixels on screen. A text run counts as the same only as the same laid-out
// block (the builder keeps them between frames), which at worst draws an unchanged text again.
bool sameItem(const DrawItem& a, const DrawItem& b) {
    return a.kind == b.kind && a.rect == b.rect && a.sprite == b.sprite && a.uv == b.uv && a.color == b.color &&
           a.flipX == b.flipX && a.flipY == b.flipY && a.rotation == b.rotation && a.clipped == b.clipped &&
           (!a.clipped || a.clip == b.clip) && a.text == b.text;
}

bool sameFrame(const DrawList& a, const DrawList& b) {
    if (a.width != b.width || a.height != b.height || !(a.clearColor == b.clearColor) || a.items.size() != b.items.size())
        return false;
    for (size_t i = 0; i < a.items.size(); ++i)
        if (!sameItem(a.items[i], b.items[i])) return false;
    return true;
}

// The window's size on the display it opens on: as asked, or scaled down (keeping its shape) until it fits
// whole in the part of the screen that panels and docks leave.
void fitToDisplay(int& width, int& height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    if (width <= usable.w && height <= usable.h) return;
    const double scale = std::min(double(usable.w) / width, double(usable.h) / height);
    width = std::max(1, int(width * scale));
    height = std::max(1, int(height * scale));
}
}  // namespace

std::unique_ptr<FrontEnd> FrontEnd::openWindow(Engine& engine, SpriteAddressLoader& sprites, int width, int height,
                                               std::string& error, const std::function<void()>& videoStarted, bool fit) {
    std::unique_ptr<FrontEnd> fe(new FrontEnd(engine, sprites));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    fe->videoStarted_ = true;
    if (videoStarted) videoStarted();
    if (fit) fitToDisplay(width, height);
    fe->window_ = SDL_CreateWindow("Hollowmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!fe->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    // The launcher's icon, for the task bar and the window switcher; a window without it still plays.
    if (SDL_Surface* icon = IMG_Load(ContentFolder().resolve("art/icon/hollowmere-64.png").c_str())) {
        SDL_SetWindowIcon(fe->window_, icon);
        SDL_FreeSurface(icon);
    }
    // No driver forced: SDL takes the first that suits, a graphics card's where there is one, and keeps to
    // SDL_RENDER_DRIVER when it is set (asking for an accelerated one would start OpenGL even then).
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0) presentWithoutOpenGl();
    fe->sdlRenderer_ = SDL_CreateRenderer(fe->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!fe->sdlRenderer_) {
        presentWithoutOpenGl();
        fe->sdlRenderer_ = SDL_CreateRenderer(fe->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!fe->sdlRenderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(fe->sdlRenderer_, &info);
    fe->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    fe->setUp();
    return fe;
}

std::unique_ptr<FrontEnd> FrontEnd::offscreen(Engine& engine, SpriteAddressLoader& sprites, int width, int height,
                                              std::string& error) {
    std::unique_ptr<FrontEnd> fe(new FrontEnd(engine, sprites));
    fe->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (fe->surface_) fe->sdlRenderer_ = SDL_CreateSoftwareRenderer(fe->surface_);
    if (!fe->sdlRenderer_) {
        error = std::string("cannot make an offscreen picture: ") + SDL_GetError();
        return nullptr;
    }
    fe->setUp();
    return fe;
}

void FrontEnd::updateScreen() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    if (w <= 0 || h <= 0) return;
    const Engine::ScreenInfo& s = engine_.screen();
    if (s.width == w && s.height == h) return;
    // A desktop window has no notch or rounded corners: all of it is safe but what the insets take.
    const int l = std::min(insets_[0], w - 1), r = std::min(insets_[2], w - 1 - l);
    const int t = std::min(insets_[1], h - 1), b = std::min(insets_[3], h - 1 - t);
    engine_.setScreen(Engine::ScreenInfo::of(w, h, l, t, r, b));
}

void FrontEnd::setSafeInsets(std::array<int, 4> insets) {
    insets_ = insets;
    // Fit again at once.
    Engine::ScreenInfo s = engine_.screen();
    s.width = s.height = 0;
    engine_.setScreen(s);
    updateScreen();
}

Vector2 FrontEnd::toPixels(int x, int y) const {
    if (!window_) return {float(x), float(y)};
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    return {float(x) * float(pw) / float(std::max(ww, 1)), float(y) * float(ph) / float(std::max(wh, 1))};
}

void FrontEnd::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    engine_.sendPause(paused);
}

bool FrontEnd::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                engine_.quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND: setPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: engine_.sendFocus(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.sendFocus(true); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised_ = true;
                        setPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        minimised_ = false;
                        stale_ = true;
                        setPaused(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        stale_ = true;
                        updateScreen();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED: stale_ = true; break;
                    default: break;
                }
                break;
            // Touches arrive as mouse events too (SDL makes them), so fingers need no case of their own.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    focus_.clear();
                    pointer_.press(list_, toPixels(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) pointer_.release(list_, toPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.state & SDL_BUTTON_LMASK) pointer_.move(list_, toPixels(e.motion.x, e.motion.y));
                break;
            case SDL_KEYDOWN:
                // F11 and Alt+Enter switch full screen (and tap nothing); every other key goes to the game.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                                      (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
                    setFullscreen(!fullscreen_);
                    if (fullscreenChanged) fullscreenChanged(fullscreen_);
                    break;
                }
                pressKey(e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0);
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -float(e.wheel.y) : float(e.wheel.y);
                pointer_.wheel(list_, toPixels(x, y), notches);
                break;
            }
            // The graphics device dropped what its textures held: the canvas is drawn again whole.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: renderer_->forgetCanvas(); break;
            default: break;
        }
        if (engine_.hasQuit()) return false;
    }
    return !engine_.hasQuit();
}

bool FrontEnd::pressKey(SDL_Keycode key, Uint16 modifiers, bool repeat) {
    switch (key) {
        // Escape on a keyboard, the back gesture on a phone (SDL gives it as the "AC back" key).
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return !repeat && pressBack(engine_);
        // A held Enter taps once.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: return !repeat && engine_.inputEnabled() && focus_.press(FocusKey::Activate, list_, pointer_);
        case SDLK_TAB:
            return focus_.press((modifiers & KMOD_SHIFT) ? FocusKey::Previous : FocusKey::Next, list_, pointer_);
        case SDLK_LEFT: return focus_.press(FocusKey::Left, list_, pointer_);
        case SDLK_RIGHT: return focus_.press(FocusKey::Right, list_, pointer_);
        case SDLK_UP: return focus_.press(FocusKey::Up, list_, pointer_);
        case SDLK_DOWN: return focus_.press(FocusKey::Down, list_, pointer_);
        default: return false;
    }
}

void FrontEnd::setUp() {
    fonts_ = std::make_unique<Fonts>();
    if (!fonts_->problem().empty()) engine_.log().error(fonts_->problem());
    measurer_ = std::make_unique<FontTextMeasurer>(*fonts_);
    builder_ = std::make_unique<DrawListBuilder>(&sprites_, *measurer_);
    renderer_ = std::make_unique<DrawListRenderer>(sdlRenderer_, sprites_, *fonts_, engine_.log());
    engine_.provide<ScreenCapture>(this);
    engine_.provide<TextMeasurer>(measurer_.get());
    updateScreen();
}

int FrontEnd::decodeShownPictures() {
    std::vector<std::string> addresses;
    for (Scene* scene : engine_.scenes()) {
        if (!scene->isLoaded()) continue;
        for (auto& root : scene->roots())
            root->forEachInTree([&](GameObject& o) {
                if (!o.activeInHierarchy()) return;
                for (auto* r : o.getComponents<SpriteRenderer>())
                    if (r->enabled() && !r->sprite.empty()) addresses.push_back(r->sprite.address);
                if (auto* image = o.getComponent<Image>(); image && image->enabled() && !image->sprite.empty())
                    addresses.push_back(image->sprite.address);
                if (auto* slider = o.getComponent<Slider>(); slider && slider->enabled())
                    for (const Sprite* s : {&slider->backgroundSprite, &slider->fillSprite})
                        if (!s->empty()) addresses.push_back(s->address);
            });
    }
    return renderer_->decodeAhead(addresses);
}

void FrontEnd::setFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine_.log().warning(std::string("the window cannot ") + (on ? "fill the screen: " : "leave full screen: ") +
                              SDL_GetError());
        return;
    }
    fullscreen_ = on;
    stale_ = true;
    engine_.log().info(on ? "window: full screen" : "window: in a window");
    updateScreen();
}

void FrontEnd::drawFrame(StartTrace* trace) {
    presentedLast_ = false;
    // A minimised window shows nothing: nothing is drawn until it is back.
    if (window_ && minimised_ && captures_.empty()) return;
    updateScreen();
    // Lines break by the rules of the language the fonts are set for.
    builder_->setLanguage(fonts_->language());
    list_ = builder_->build(engine_);
    focus_.update(list_);
    if (trace) trace->mark("draw list built (" + std::to_string(list_.items.size()) + " items)");
    // The same frame as the one on screen is not drawn again: an idle game then costs next to nothing.
    if (window_ && !stale_ && captures_.empty() && sameFrame(list_, shown_)) return;
    // A window shown again (exposed, resized) has lost what was on it: its whole frame is drawn.
    if (window_ && stale_) renderer_->forgetCanvas();
    changed_ = renderer_->draw(list_);
    if (trace)
        trace->mark("drawn (" + std::to_string(renderer_->picturesHeld()) + " pictures, " +
                    std::to_string(renderer_->textureBytes(false) >> 10) + " KiB; " + std::to_string(renderer_->textsHeld()) +
                    " text runs, " + std::to_string(renderer_->textureBytes(true) >> 10) + " KiB)");
    auto captures = std::move(captures_);
    captures_.clear();
    for (auto& path : captures) renderer_->savePng(path);
    // The screen already shows a frame that draws the same.
    if (window_ && (changed_ || !presented_)) {
        SDL_RenderPresent(sdlRenderer_);
        presented_ = true;
        presentedLast_ = true;
        ++framesPresented_;
        shown_ = list_;
        stale_ = false;
    }
}

double FrontEnd::pace() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 now = SDL_GetPerformanceCounter();
    if (lastTick_ == 0) lastTick_ = now;
    // Nothing changed on screen last frame (or nothing is shown): wait longer, and wake at once for the
    // player or the system. A game left alone then steps ten times a second, enough for its clocks.
    if (window_ && presented_ && (!presentedLast_ || minimised_)) {
        SDL_WaitEventTimeout(nullptr, minimised_ ? 500 : 100);
        now = SDL_GetPerformanceCounter();
    } else if (window_ && presented_) {
        SDL_DisplayMode mode{};
        int rate = 60;
        if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) rate = mode.refresh_rate;
        const double target = 1.0 / rate, spent = double(now - lastTick_) / double(freq);
        // A presenting that waits for the display makes every frame last about the interval. One that comes
        // in well under it did not wait, whatever the renderer claims (SDL's software renderer on a virtual
        // display claims vertical sync): from then on the interval is waited out here, or the window would
        // run as fast as it can draw and take a whole core.
        if (vsync_ && spent < target * 0.75) {
            vsync_ = false;
            engine_.log().info("presenting does not wait for the display: frames paced to " + std::to_string(rate) +
                               " a second");
        }
        // From the first frame shown on: the first is drawn at once.
        if (!vsync_ && spent < target) {
            SDL_Delay(Uint32((target - spent) * 1000));
            now = SDL_GetPerformanceCounter();
        }
    }
    const double dt = double(now - lastTick_) / double(freq);
    lastTick_ = now;
    // A stall (a dragged window, a debugger) counts as one long frame at most a quarter second.
    return std::clamp(dt, 0.0, 0.25);
}

void FrontEnd::pushTap(Vector2 p) {
    Uint32 id = window_ ? SDL_GetWindowID(window_) : 0;
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = id;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(p.x);
        e.button.y = int(p.y);
        SDL_PushEvent(&e);
    }
}

void FrontEnd::pushBackKey() {
    Uint32 id = window_ ? SDL_GetWindowID(window_) : 0;
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = id;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&e);
    }
}

}  // namespace hm

namespace hm {

GameObject* FrontEnd::tap(Vector2 pixel) {
    GameObject* target = list_.hitTest(pixel);
    return pointer_.tap(list_, pixel) ? target : nullptr;
}

}  // namespace hm
