/*
 * Opens font files through SDL_ttf and answers line metrics and text widths from them. Requests
 * meet in Fonts::font(), which first takes in faces opened ahead, then picks one by weight and
 * language and changes that shared face to the wanted size and style. Metrics and widths are
 * remembered above it, and FontTextMeasurer falls back to estimates when no face can be had.
 */
#include "app/frontend/Fonts.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace hm {

namespace {

// Where Debian puts the faces; HOLLOWMERE_FONT_DIR may point elsewhere.
std::string findFont(const char* file) {
    std::vector<std::filesystem::path> dirs;
    if (const char* d = std::getenv("HOLLOWMERE_FONT_DIR")) dirs.emplace_back(d);
    dirs.emplace_back("/usr/share/fonts/opentype/noto");
    dirs.emplace_back("/usr/share/fonts/noto-cjk");
    // The first folder holding the file wins, so the environment's folder goes before the system
    // ones. An empty answer means not found, and openFace() turns it into a null font.
    for (auto& d : dirs)
        if (std::filesystem::exists(d / file)) return (d / file).string();
    return {};
}

// Face numbers inside the Noto Sans CJK collections.
constexpr int kJapaneseFace = 0;
constexpr int kSimplifiedChineseFace = 2;
int faceIndexOf(const std::string& language) { return language == "zh" ? kSimplifiedChineseFace : kJapaneseFace; }

TTF_Font* openFace(const std::string& path, int size, int index) {
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), size, index);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

}  // namespace

Fonts::Fonts() {
    // SDL_ttf may already be running; ttfStarted_ records whether this object started it, so that
    // the destructor ends only its own start.
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            problem_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
            return;
        }
        ttfStarted_ = true;
    }
    regularPath_ = findFont("NotoSansCJK-Regular.ttc");
    boldPath_ = findFont("NotoSansCJK-Bold.ttc");
    if (regularPath_.empty() || boldPath_.empty())
        problem_ = std::string("font ") + (regularPath_.empty() ? "NotoSansCJK-Regular.ttc" : "NotoSansCJK-Bold.ttc") +
                   " not found in /usr/share/fonts/opentype/noto: install the Debian package fonts-noto-cjk "
                   "(sudo apt-get install fonts-noto-cjk, or run tools/setup.sh)";
}

Fonts::~Fonts() {
    // Waits for the worker and takes over its faces first, so they are closed too, and before
    // TTF_Quit().
    settle();
    for (auto& [key, f] : faces_)
        if (f.font) TTF_CloseFont(f.font);
    if (ttfStarted_) TTF_Quit();
}

void Fonts::openAhead(const std::string& language) {
    // A second request is ignored until settle() has collected the first. As nothing is started
    // when either face is held, settle() never overwrites an open font.
    if (!problem_.empty() || ahead_.valid()) return;
    const int index = faceIndexOf(language);
    if (faces_.count({false, index}) || faces_.count({true, index})) return;
    aheadIndex_ = index;
    // Opened at some size: each use sets its own, as with any face.
    ahead_ = std::async(std::launch::async, [regular = regularPath_, bold = boldPath_, index] {
        // Regular comes before bold because settle() indexes this array with the bold flag. The
        // paths are captured by copy, so the worker touches no member.
        return std::array<TTF_Font*, 2>{openFace(regular, 24, index), openFace(bold, 24, index)};
    });
}

void Fonts::settle() {
    if (!ahead_.valid()) return;
    const auto opened = ahead_.get();
    // A face that failed to open is not stored, so font() tries it again itself. Style -1 matches
    // no real style and makes the first use set one.
    for (bool bold : {false, true})
        if (TTF_Font* f = opened[bold]) faces_[{bold, aheadIndex_}] = Face{f, 24, -1};
}

void Fonts::setLanguage(const std::string& language) { language_ = language; }

TTF_Font* Fonts::font(float pixelSize, bool bold, bool italic) {
    settle();
    const int size = std::max(1, int(std::lround(pixelSize)));
    const int index = faceIndexOf(language_);
    // A failed opening leaves a null entry here, so later calls return null without going back to
    // the file.
    auto [it, added] = faces_.try_emplace({bold, index});
    Face& face = it->second;
    if (added) {
        face.font = openFace(bold ? boldPath_ : regularPath_, size, index);
        face.size = size;
    }
    if (!face.font) return nullptr;
    if (face.size != size && TTF_SetFontSize(face.font, size) == 0) face.size = size;
    const int style = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
    if (face.style != style) {
        TTF_SetFontStyle(face.font, style);
        face.style = style;
    }
    return face.font;
}

int Fonts::ascent(float pixelSize, bool bold, bool italic) {
    const int size = std::max(1, int(std::lround(pixelSize)));
    const auto key = std::make_tuple(size, bold, italic, faceIndexOf(language_));
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second.first;
    TTF_Font* f = font(pixelSize, bold, italic);
    if (!f) return 0;
    const std::pair<int, int> m{TTF_FontAscent(f), TTF_FontLineSkip(f)};
    metrics_[key] = m;
    return m.first;
}

int Fonts::lineSkip(float pixelSize) {
    const int size = std::max(1, int(std::lround(pixelSize)));
    const auto key = std::make_tuple(size, false, false, faceIndexOf(language_));
    // ascent() stores both numbers under this same key. Without a font it stores nothing, and the
    // 0 returned sends lineHeight() to its estimate.
    if (metrics_.find(key) == metrics_.end()) ascent(pixelSize, false, false);
    auto it = metrics_.find(key);
    return it == metrics_.end() ? 0 : it->second.second;
}

float FontTextMeasurer::width(std::string_view utf8, float pixelSize, bool bold) {
    TTF_Font* f = fonts_.font(pixelSize, bold);
    if (!f) return fallback_.width(utf8, pixelSize, bold);
    std::string key(utf8);
    // The separator keeps text and size apart: without it "1" at 24 and "12" at 4 would both begin
    // "124".
    key += '\x1f';
    key += std::to_string(std::lround(pixelSize));
    key += bold ? 'b' : 'r';
    key += fonts_.language();
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string text(utf8);
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = int(fallback_.width(utf8, pixelSize, bold));
    if (widths_.size() > 20000) widths_.clear();
    widths_[key] = float(w);
    return float(w);
}

float FontTextMeasurer::lineHeight(float pixelSize) {
    const int skip = fonts_.lineSkip(pixelSize);
    return skip > 0 ? float(skip) : fallback_.lineHeight(pixelSize);
}

}  // namespace hm
