#include "app/frontend/DrawListRenderer.h"

#include "app/frontend/SdlLibraries.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/draw/SpriteAddressLoader.h"

namespace hm {

namespace {
Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// A texture of the decoded picture. SDL_CreateTextureFromSurface converts a picture the renderer cannot
// take as it is (a PNG without alpha, in three bytes a pixel) into a whole second copy first, which
// for the full-screen background is two megabytes more at the start's peak; here the same conversion
// goes a band of rows at a time. Pictures with a palette or a colour key keep SDL's own path.
SDL_Texture* textureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    const SDL_PixelFormat* from = surface->format;
    SDL_RendererInfo info{};
    if (from->palette || SDL_HasColorKey(surface) || SDL_MUSTLOCK(surface) || SDL_GetRendererInfo(renderer, &info) != 0)
        return SDL_CreateTextureFromSurface(renderer, surface);
    const Uint32* formats = info.texture_formats;
    const Uint32* end = formats + info.num_texture_formats;
    if (info.num_texture_formats == 0 || std::find(formats, end, from->format) != end)
        return SDL_CreateTextureFromSurface(renderer, surface);  // taken as it is: no copy
    // The format SDL would pick: the first of the renderer's with alpha exactly when the picture has it.
    const bool alpha = from->Amask != 0;
    Uint32 to = formats[0];
    for (const Uint32* f = formats; f != end; ++f)
        if (!SDL_ISPIXELFORMAT_FOURCC(*f) && bool(SDL_ISPIXELFORMAT_ALPHA(*f)) == alpha) {
            to = *f;
            break;
        }
    SDL_Texture* texture = SDL_CreateTexture(renderer, to, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (!texture) return nullptr;
    const int pitch = surface->w * SDL_BYTESPERPIXEL(to);
    const int band = std::max(1, std::min(surface->h, (64 << 10) / std::max(1, pitch)));
    std::vector<Uint8> rows(size_t(pitch) * size_t(band));
    for (int y = 0; y < surface->h; y += band) {
        const int n = std::min(band, surface->h - y);
        const auto* src = static_cast<const Uint8*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
        const SDL_Rect at{0, y, surface->w, n};
        if (SDL_ConvertPixels(surface->w, n, from->format, src, surface->pitch, to, rows.data(), pitch) != 0 ||
            SDL_UpdateTexture(texture, &at, rows.data(), pitch) != 0) {
            SDL_DestroyTexture(texture);
            return SDL_CreateTextureFromSurface(renderer, surface);
        }
    }
    return texture;
}
// Frames a picture or a text may go undrawn before its texture is given back (about two seconds).
constexpr long kKeepFrames = 120;
}  // namespace

// A picture decoding on an SDL thread (SDL keeps per-thread state that only its own threads give back).
struct DrawListRenderer::Decoding {
    std::string address, file;
    SDL_Surface* surface = nullptr;
    std::string error;
    SDL_Thread* thread = nullptr;
    void start() {
        auto decode = [](void* data) -> int {
            auto* job = static_cast<Decoding*>(data);
            job->surface = IMG_Load(job->file.c_str());
            if (!job->surface) job->error = IMG_GetError();
            return 0;
        };
        thread = SDL_CreateThread(decode, "decode", this);
        if (!thread) decode(this);
    }
    void finish() {
        if (thread) SDL_WaitThread(thread, nullptr);
        thread = nullptr;
    }
};

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, SpriteAddressLoader& sprites, Fonts& fonts, Log& log)
    : renderer_(renderer), sprites_(sprites), fonts_(fonts), log_(log) {
    IMG_Init(IMG_INIT_PNG);
}

DrawListRenderer::~DrawListRenderer() {
    for (auto& job : ahead_) {
        job->finish();
        if (job->surface) SDL_FreeSurface(job->surface);
    }
    for (auto& [a, p] : pictures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (canvas_) SDL_DestroyTexture(canvas_);
}

namespace {
// The picture brought down to the size it is drawn at, smoothly, or null to keep it as it is.
SDL_Surface* shrunk(SDL_Surface* decoded, int w, int h) {
    if (w <= 0 || h <= 0 || (w >= decoded->w && h >= decoded->h) || SDL_HasColorKey(decoded) || decoded->format->palette) return nullptr;
    w = std::min(w, decoded->w), h = std::min(h, decoded->h);
    const Uint32 format = decoded->format->Amask ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    SDL_Surface* from = decoded->format->format == format ? decoded : SDL_ConvertSurfaceFormat(decoded, format, 0);
    SDL_Surface* to = from ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format) : nullptr;
    if (to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) != 0) {
        SDL_FreeSurface(to);
        to = nullptr;
    }
    if (from && from != decoded) SDL_FreeSurface(from);
    return to;
}
}  // namespace

void DrawListRenderer::keepPicture(const std::string& address, SDL_Surface* decoded, const std::string& error) {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    int fullW = 0, fullH = 0;
    if (decoded) {
        opaque = decoded->format->Amask == 0 && !SDL_HasColorKey(decoded);
        fullW = decoded->w, fullH = decoded->h;
        // Held at the size it is drawn: a quarter of the memory for a picture shown at half its size, and
        // in software a copy of its pixels rather than a scaled blend each time it is drawn.
        if (auto want = wanted_.find(address); want != wanted_.end())
            if (SDL_Surface* small = shrunk(decoded, want->second.first, want->second.second)) {
                SDL_FreeSurface(decoded);
                decoded = small;
            }
        texture = textureOf(renderer_, decoded);
        SDL_FreeSurface(decoded);
    }
    if (!texture && !error.empty() && reported_.insert(address).second)
        log_.warning("sprite \"" + address + "\" cannot be read (" + error + "): drawn as nothing");
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    pictures_[address] = Picture{texture, frame_, opaque, fullW, fullH};
}

DrawListRenderer::Picture* DrawListRenderer::picture(const std::string& address) {
    auto it = pictures_.find(address);
    if (it == pictures_.end()) {
        SDL_Surface* decoded = nullptr;
        std::string error;
        // Only a picture whose header gives a size the game draws is decoded (the loader logs the rest).
        if (auto path = sprites_.resolve(address); path && sprites_.pixelSize(address)) {
            decoded = IMG_Load(path->string().c_str());
            if (!decoded) error = IMG_GetError();
        }
        keepPicture(address, decoded, error);
        it = pictures_.find(address);
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

int DrawListRenderer::decodeAhead(const std::vector<std::string>& addresses) {
    const size_t before = ahead_.size();
    for (const std::string& address : addresses) {
        if (pictures_.count(address)) continue;
        if (std::any_of(ahead_.begin(), ahead_.end(), [&](auto& d) { return d->address == address; })) continue;
        auto path = sprites_.resolve(address);
        if (!path || !sprites_.pixelSize(address)) continue;
        auto job = std::make_unique<Decoding>();
        job->address = address;
        job->file = path->string();
        job->start();
        ahead_.push_back(std::move(job));
    }
    return int(ahead_.size() - before);
}

void DrawListRenderer::takeDecodedAhead() {
    for (auto& job : ahead_) {
        job->finish();
        if (job->surface || !job->error.empty()) keepPicture(job->address, job->surface, job->error);
    }
    ahead_.clear();
}

void DrawListRenderer::preparePictures(const DrawList& list) {
    // The largest size each picture is drawn at, whole, in SDL's whole pixels; one drawn in part is held whole.
    wanted_.clear();
    for (auto& item : list.items) {
        if (item.kind != DrawItem::Kind::Sprite) continue;
        auto [it, fresh] = wanted_.try_emplace(item.sprite, 0, 0);
        const bool whole = item.uv.x == 0 && item.uv.y == 0 && item.uv.width == 1 && item.uv.height == 1;
        if (!whole || it->second.first < 0) {
            it->second = {-1, -1};
            continue;
        }
        it->second.first = std::max(it->second.first, int(item.rect.width));
        it->second.second = std::max(it->second.second, int(item.rect.height));
    }
    // A picture held smaller than it is now drawn is decoded again.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        auto want = wanted_.find(it->first);
        int w = 0, h = 0;
        if (it->second.texture) SDL_QueryTexture(it->second.texture, nullptr, nullptr, &w, &h);
        const bool tooSmall = want != wanted_.end() && it->second.texture && (w < it->second.fullWidth || h < it->second.fullHeight) &&
                              (want->second.first < 0 || want->second.first > w || want->second.second > h);
        if (tooSmall) {
            SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
    if (!ahead_.empty()) {
        // Only what this frame draws is kept of what was decoded ahead.
        std::set<std::string> drawn;
        for (auto& item : list.items)
            if (item.kind == DrawItem::Kind::Sprite) drawn.insert(item.sprite);
        for (auto& job : ahead_) {
            job->finish();
            if (!drawn.count(job->address) && job->surface) {
                SDL_FreeSurface(job->surface);
                job->surface = nullptr;
                job->error.clear();
            }
        }
        takeDecodedAhead();
    }
    std::vector<std::pair<std::string, std::filesystem::path>> missing;
    for (auto& item : list.items) {
        if (item.kind != DrawItem::Kind::Sprite || pictures_.count(item.sprite)) continue;
        if (std::any_of(missing.begin(), missing.end(), [&](auto& m) { return m.first == item.sprite; })) continue;
        auto path = sprites_.resolve(item.sprite);
        if (!path || !sprites_.pixelSize(item.sprite)) continue;  // picture() reports it
        missing.emplace_back(item.sprite, *path);
    }
    if (missing.size() < 2) return;
    // Decoding is most of a screen's first frame; the files are independent, so decode them side by side
    // and make the textures here, on the thread that owns the renderer.
    std::vector<Decoding> jobs(missing.size());
    for (size_t i = 0; i < missing.size(); ++i) {
        jobs[i].address = missing[i].first;
        jobs[i].file = missing[i].second.string();
        jobs[i].start();
    }
    // Each becomes a texture as soon as it is decoded, so its surface goes while the others decode.
    for (auto& job : jobs) {
        job.finish();
        keepPicture(job.address, job.surface, job.error);
    }
}

std::string DrawListRenderer::textKey(const TextRun& run) const {
    std::string key = run.text;
    key += '\x1f';
    key += std::to_string(std::lround(run.style.size));
    key += run.style.bold ? 'b' : 'r';
    key += run.style.italic ? 'i' : 'n';
    key += fonts_.language();
    return key;
}

DrawListRenderer::TextTexture* DrawListRenderer::textRun(const TextRun& run) {
    std::string key = textKey(run);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextTexture t;
        if (TTF_Font* font = fonts_.font(run.style.size, run.style.bold, run.style.italic)) {
            // A character the face lacks would show as a box: say which, once.
            std::string_view text = run.text;
            for (size_t i = 0; i < text.size();) {
                const char32_t c = decodeUtf8(text, i);
                if (c < 0x20 || c == 0x3000) continue;
                if (!TTF_GlyphIsProvided32(font, Uint32(c))) {
                    char code[16];
                    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
                    if (reported_.insert(code).second)
                        log_.warning(std::string("glyph ") + code + " is not in the font: it shows as a box (in \"" + run.text + "\")");
                }
            }
            // White glyphs, tinted when drawn, so one texture serves every colour.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255})) {
                t.texture = SDL_CreateTextureFromSurface(renderer_, s);
                t.width = s->w;
                t.height = s->h;
                SDL_FreeSurface(s);
                if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = texts_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void DrawListRenderer::drawText(const DrawItem& item) {
    for (auto& line : item.text->lines) {
        // Runs of different sizes share a baseline.
        int ascent = 0;
        for (auto& run : line.runs) ascent = std::max(ascent, fonts_.ascent(run.style.size, run.style.bold, run.style.italic));
        for (auto& run : line.runs) {
            if (run.text.empty()) continue;
            TextTexture* t = textRun(run);
            if (!t->texture) continue;
            const float y = line.y + float(ascent - fonts_.ascent(run.style.size, run.style.bold, run.style.italic));
            SDL_FRect dst{line.x + run.x, y, float(t->width), float(t->height)};
            SDL_SetTextureColorMod(t->texture, channel(run.style.color.r), channel(run.style.color.g), channel(run.style.color.b));
            SDL_SetTextureAlphaMod(t->texture, channel(run.style.color.a));
            SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
        }
    }
}

void DrawListRenderer::drawItem(const DrawItem& item) {
    const SDL_FRect dst{item.rect.x, item.rect.y, item.rect.width, item.rect.height};
    switch (item.kind) {
        case DrawItem::Kind::Rect: {
            // A clear rect (a tap area such as the tree's) changes no pixel, and an opaque one fills to the
            // same pixels unblended: in software, blending a full-screen rect costs milliseconds a frame.
            const Uint8 alpha = channel(item.color.a);
            if (alpha == 0) break;
            SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, channel(item.color.r), channel(item.color.g), channel(item.color.b), alpha);
            SDL_RenderFillRectF(renderer_, &dst);
            break;
        }
        case DrawItem::Kind::Sprite: {
            Picture* p = picture(item.sprite);
            SDL_Texture* t = p->texture;
            if (!t || channel(item.color.a) == 0) break;  // faded out: it changes no pixel
            int w = 0, h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            const SDL_Rect src{int(std::lround(item.uv.x * w)), int(std::lround(item.uv.y * h)),
                               std::max(1, int(std::lround(item.uv.width * w))), std::max(1, int(std::lround(item.uv.height * h)))};
            SDL_SetTextureColorMod(t, channel(item.color.r), channel(item.color.g), channel(item.color.b));
            SDL_SetTextureAlphaMod(t, channel(item.color.a));
            const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
            // A picture without alpha, shown whole at its own size, unfaded, unturned, blends to the same
            // pixels as a copy; in software blending costs many times more (a full-screen background).
            if (p->opaque) {
                const bool copy = channel(item.color.a) == 255 && item.rotation == 0 && flip == 0 && src.w == w &&
                                  src.h == h && std::lround(dst.w) == w && std::lround(dst.h) == h;
                SDL_SetTextureBlendMode(t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            }
            // SDL turns clockwise; our rotations are counter-clockwise.
            SDL_RenderCopyExF(renderer_, t, &src, &dst, -item.rotation, nullptr, SDL_RendererFlip(flip));
            break;
        }
        case DrawItem::Kind::Text:
            if (item.text) drawText(item);
            break;
    }
}

namespace {
struct Box {
    float x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void add(const Box& b) {
        if (b.empty()) return;
        if (empty()) {
            *this = b;
            return;
        }
        x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
    }
    Box cut(const Box& b) const { return {std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)}; }
    static Box of(const Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }
};

// The pixels an item may touch: its rectangle, turned about its centre, or its text's lines, whose glyphs
// may reach past the line box (and the label's box) by a good part of their size; then its clip.
Box reach(const DrawItem& item) {
    Box b{0, 0, 0, 0};
    if (item.kind == DrawItem::Kind::Text) {
        if (!item.text) return b;
        for (auto& line : item.text->lines)
            for (auto& run : line.runs) {
                const float m = run.style.size * 0.6f + 2;
                b.add({line.x + run.x - m, line.y - m, line.x + run.x + run.width + m, line.y + std::max(line.height, run.style.size) + m});
            }
    } else if (item.rotation != 0 && item.kind == DrawItem::Kind::Sprite) {
        const float cx = item.rect.x + item.rect.width / 2, cy = item.rect.y + item.rect.height / 2;
        const float a = item.rotation * 3.14159265f / 180, c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
        const float hw = (item.rect.width * c + item.rect.height * s) / 2, hh = (item.rect.width * s + item.rect.height * c) / 2;
        b = {cx - hw, cy - hh, cx + hw, cy + hh};
    } else {
        b = Box::of(item.rect);
    }
    // SDL rounds a float rectangle to whole pixels; a pixel more on each side covers it.
    b = {b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1};
    return item.clipped ? b.cut(Box::of(item.clip)) : b;
}

SDL_Rect pixelsOf(const Box& b) {
    const int x0 = int(std::floor(b.x0)), y0 = int(std::floor(b.y0));
    return {x0, y0, std::max(0, int(std::ceil(b.x1)) - x0), std::max(0, int(std::ceil(b.y1)) - y0)};
}
}  // namespace

bool DrawListRenderer::drawnStretched(const DrawItem& item) {
    if (item.kind != DrawItem::Kind::Sprite) return false;
    if (item.rotation != 0 || item.flipX || item.flipY) return true;
    auto it = pictures_.find(item.sprite);
    if (it == pictures_.end() || !it->second.texture) return false;
    int w = 0, h = 0;
    SDL_QueryTexture(it->second.texture, nullptr, nullptr, &w, &h);
    return std::lround(item.uv.width * w) != int(item.rect.width) || std::lround(item.uv.height * h) != int(item.rect.height);
}

SDL_Texture* DrawListRenderer::canvas(int width, int height) {
    if (canvas_ && canvasWidth_ == width && canvasHeight_ == height) return canvas_;
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    drawn_.reset();
    if (SDL_RenderTargetSupported(renderer_) != SDL_TRUE) return nullptr;
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    canvasWidth_ = width, canvasHeight_ = height;
    if (canvas_) SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    return canvas_;
}

void DrawListRenderer::dropUnshown() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void DrawListRenderer::markShown(const DrawList& list) {
    for (auto& item : list.items) {
        if (item.kind == DrawItem::Kind::Sprite) {
            if (auto it = pictures_.find(item.sprite); it != pictures_.end()) it->second.lastUsed = frame_;
        } else if (item.kind == DrawItem::Kind::Text && item.text) {
            for (auto& line : item.text->lines)
                for (auto& run : line.runs)
                    if (auto it = texts_.find(textKey(run)); it != texts_.end()) it->second.lastUsed = frame_;
        }
    }
}

bool DrawListRenderer::draw(const DrawList& list) {
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Texture* target = canvas(w, h);
    const Box screen{0, 0, float(w), float(h)};
    Box dirty = screen;
    // Another language draws the same characters in its own faces.
    if (drawnLanguage_ != fonts_.language()) drawn_.reset();
    if (target && drawn_ && drawn_->clearColor == list.clearColor && drawn_->width == list.width &&
        drawn_->height == list.height) {
        // The items that differ lie between the longest run alike at the start and the one alike at the
        // end; what they cover, where they were and where they are, is drawn again, with everything there.
        const auto& was = drawn_->items;
        const auto& now = list.items;
        size_t head = 0;
        while (head < was.size() && head < now.size() && drawsTheSame(was[head], now[head])) ++head;
        size_t tail = 0;
        while (tail < was.size() - head && tail < now.size() - head &&
               drawsTheSame(was[was.size() - 1 - tail], now[now.size() - 1 - tail]))
            ++tail;
        dirty = {0, 0, 0, 0};
        for (size_t i = head; i < was.size() - tail; ++i) dirty.add(reach(was[i]));
        for (size_t i = head; i < now.size() - tail; ++i) dirty.add(reach(now[i]));
        dirty = dirty.cut(screen);
    }
    markShown(list);
    dropUnshown();
    if (dirty.empty()) {
        pixelsRedrawn_ = 0;
        return false;
    }
    preparePictures(list);
    // SDL's software renderer picks the source pixels of a scaled or turned picture from the part of it
    // left inside the clip, a pixel off from where the whole picture would put them: such a picture is
    // drawn whole or not at all, the region growing to take it in, so the canvas is what a whole draw gives.
    for (bool grown = true; grown && !dirty.cut(screen).empty();) {
        grown = false;
        for (auto& item : list.items) {
            if (!drawnStretched(item)) continue;
            const Box r = reach(item).cut(screen);
            const Box in = r.cut(dirty);
            if (in.empty() || (in.x0 == r.x0 && in.y0 == r.y0 && in.x1 == r.x1 && in.y1 == r.y1)) continue;
            dirty.add(r);
            grown = true;
        }
    }
    dirty = dirty.cut(screen);
    const SDL_Rect region = pixelsOf(dirty);
    pixelsRedrawn_ = (long long)region.w * region.h;
    if (target) SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, &region);
    // The background colour, as a clear would give it, but only over the region.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(list.clearColor.r), channel(list.clearColor.g), channel(list.clearColor.b), 255);
    const SDL_FRect all{float(region.x), float(region.y), float(region.w), float(region.h)};
    SDL_RenderFillRectF(renderer_, &all);
    const Box inRegion{float(region.x), float(region.y), float(region.x + region.w), float(region.y + region.h)};
    SDL_Rect clip = region;
    for (auto& item : list.items) {
        if (reach(item).cut(inRegion).empty()) continue;
        const SDL_Rect want = item.clipped ? pixelsOf(Box::of(item.clip).cut(inRegion)) : region;
        if (want.w <= 0 || want.h <= 0) continue;
        if (want.x != clip.x || want.y != clip.y || want.w != clip.w || want.h != clip.h) {
            clip = want;
            SDL_RenderSetClipRect(renderer_, &clip);
        }
        drawItem(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (target) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopyF(renderer_, target, nullptr, nullptr);
    }
    drawnLanguage_ = fonts_.language();
    drawn_ = std::make_unique<DrawList>();
    drawn_->width = list.width, drawn_->height = list.height, drawn_->clearColor = list.clearColor;
    drawn_->items = list.items;
    return true;
}

long long DrawListRenderer::textureBytes(bool texts) const {
    long long bytes = 0;
    auto add = [&](SDL_Texture* t) {
        int w = 0, h = 0;
        if (t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0) bytes += 4LL * w * h;
    };
    if (texts)
        for (auto& [k, t] : texts_) add(t.texture);
    else
        for (auto& [a, p] : pictures_) add(p.texture);
    return bytes;
}

bool DrawListRenderer::savePng(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The canvas holds the frame; the screen's buffer may not, once presented.
    if (canvas_ && drawn_) SDL_SetRenderTarget(renderer_, canvas_);
    bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (canvas_ && drawn_) SDL_SetRenderTarget(renderer_, nullptr);
    // Written through a file of our own, so a write that fails on close (a full disk) is not taken for done.
    std::string why = ok ? "" : SDL_GetError();
    if (ok) {
        FILE* f = std::fopen(path.c_str(), "wb");
        SDL_RWops* rw = f ? SDL_RWFromFP(f, SDL_FALSE) : nullptr;
        ok = rw && IMG_SavePNG_RW(s, rw, 0) == 0;
        if (!ok) why = f ? SDL_GetError() : std::strerror(errno);
        if (rw) SDL_RWclose(rw);
        if (f && (std::fflush(f) != 0 || std::ferror(f))) {
            ok = false;
            why = std::strerror(errno);
        }
        if (f && std::fclose(f) != 0 && ok) {
            ok = false;
            why = std::strerror(errno);
        }
    }
    if (!ok) log_.error("cannot write the screenshot " + path + ": " + why);
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace hm
