// Draws a draw list with an SDL renderer (a window's, or a software one for offscreen shots).
// Pictures are decoded with SDL_image from the art folder on first use (those a frame needs all at
// once, side by side on worker threads) and kept while they are drawn; text runs are rendered with
// SDL_ttf and kept likewise. Either is given back once it has not been drawn for a while.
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
#include "platform/DrawList.h"
#include "platform/Log.h"

namespace hm {

class SpriteAddressLoader;

class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, SpriteAddressLoader& sprites, Fonts& fonts, Log& log);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    void draw(const DrawList& list);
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
    };
    Picture* picture(const std::string& address);
    // Decodes every picture of the list not yet held, in parallel, before the list is drawn.
    void preparePictures(const DrawList& list);
    void keepPicture(const std::string& address, SDL_Surface* decoded, const std::string& error);
    TextTexture* textRun(const TextRun& run);
    void drawText(const DrawItem& item);

    struct Decoding;
    std::vector<std::unique_ptr<Decoding>> ahead_;
    void takeDecodedAhead();

    SDL_Renderer* renderer_;
    SpriteAddressLoader& sprites_;
    Fonts& fonts_;
    Log& log_;
    std::map<std::string, Picture> pictures_;
    std::unordered_map<std::string, TextTexture> texts_;
    std::set<std::string> reported_;
    long frame_ = 0;
};

}  // namespace hm
