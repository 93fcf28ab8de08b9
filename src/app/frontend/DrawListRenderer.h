// Draws a draw list with an SDL renderer (a window's, or a software one for offscreen shots).
// Pictures are decoded with SDL_image from the art folder on first use (those a frame needs all at
// once, side by side on worker threads) and kept while they are drawn; text runs are rendered with
// SDL_ttf and kept likewise. Either is given back once it has not been shown for a while.
// The frame is drawn into a canvas of the screen's size that keeps it from one frame to the next: a
// frame redraws only the region its changed items cover, old place and new, and a frame that draws the
// same as the last draws nothing (the background and everything still stay in the canvas as drawn).
#pragma once
#include "app/frontend/SdlLibraries.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/frontend/Fonts.h"
#include "platform/draw/DrawList.h"
#include "platform/basics/Log.h"

namespace hm {

class SpriteAddressLoader;

class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, SpriteAddressLoader& sprites, Fonts& fonts, Log& log);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Brings the screen's picture to this list. False when the list draws the same as the one drawn last,
    // so the screen already shows it: nothing was drawn, and there is nothing new to present.
    bool draw(const DrawList& list);
    // The canvas's pixels are lost (the graphics device was reset): the next draw draws everything.
    void forgetCanvas() { drawn_.reset(); }
    // Pixels redrawn by the last draw (for tests and the benchmark): the whole screen, part, or none.
    long long pixelsRedrawn() const { return pixelsRedrawn_; }
    // Starts decoding these pictures on worker threads, before any list names them, so the frame that
    // draws them does not wait for the files (the first frame's, decoded while the game takes its first
    // step). What the next draw does not use is dropped then.
    // Answers how many it started.
    int decodeAhead(const std::vector<std::string>& addresses);
    // Pictures held now (for tests and the start-up trace).
    int picturesHeld() const { return int(pictures_.size()); }
    // Text runs held now, and the bytes of their textures and of the pictures' (for the start-up trace).
    int textsHeld() const { return int(texts_.size()); }
    long long textureBytes(bool texts) const;
    // The pixels last drawn, as a PNG file. False (and logged) when it cannot be written.
    bool savePng(const std::string& path);

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
        bool opaque = false;  // no alpha channel: drawn unfaded, it is copied rather than blended
        int fullWidth = 0, fullHeight = 0;  // the file's size; the texture may be smaller (the size it is drawn)
    };
    Picture* picture(const std::string& address);
    // Decodes every picture of the list not yet held, in parallel, before the list is drawn.
    void preparePictures(const DrawList& list);
    void keepPicture(const std::string& address, SDL_Surface* decoded, const std::string& error);
    TextTexture* textRun(const TextRun& run);
    void drawText(const DrawItem& item);
    void drawItem(const DrawItem& item);
    // Every picture and text run of the list counts as shown this frame, drawn or kept in the canvas.
    void markShown(const DrawList& list);
    // Pictures and text runs not shown for a while give their textures back.
    void dropUnshown();
    // The canvas of the screen's size, made or remade at that size; null where the renderer cannot draw
    // into a texture (then every frame is drawn whole, straight onto the screen).
    SDL_Texture* canvas(int width, int height);
    std::string textKey(const TextRun& run) const;
    // A picture SDL draws other than as a plain copy of its pixels (scaled, turned, flipped, off the grid).
    bool drawnStretched(const DrawItem& item);

    struct Decoding;
    std::vector<std::unique_ptr<Decoding>> ahead_;
    void takeDecodedAhead();

    SDL_Renderer* renderer_;
    SpriteAddressLoader& sprites_;
    Fonts& fonts_;
    Log& log_;
    std::map<std::string, Picture> pictures_;
    // Per picture of the list being drawn: the largest whole size it is drawn at ({-1, -1}: drawn in part).
    std::map<std::string, std::pair<int, int>> wanted_;
    std::unordered_map<std::string, TextTexture> texts_;
    std::set<std::string> reported_;
    long frame_ = 0;
    SDL_Texture* canvas_ = nullptr;
    int canvasWidth_ = 0, canvasHeight_ = 0;
    std::unique_ptr<DrawList> drawn_;  // what the canvas holds
    std::string drawnLanguage_;
    long long pixelsRedrawn_ = 0;
};

}  // namespace hm
