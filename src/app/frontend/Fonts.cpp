/*
 * Turns a language, pixel size and style into an open SDL_ttf face, and measures text with it. A
 * fontconfig search names a file per weight and script, the result is remembered, and the face
 * opened from it is resized and restyled in place on later requests. Faces can also be opened on a
 * worker thread, whose result has to be collected before SDL_ttf is used again. Measured widths
 * and line metrics are cached by rounded size, with rough estimates standing in where no face
 * opens.
 */
#include "app/frontend/Fonts.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace hm {

namespace {

// The two scripts the game shows: Japanese (also for English) and Simplified Chinese.
constexpr int kJapanese = 0, kChinese = 1;
int scriptOf(const std::string& language) { return language == "zh" ? kChinese : kJapanese; }

// The face fontconfig picks for a script and weight: Noto Sans CJK first, then whatever covers the script's
// characters (a kana and a kanji, or two hanzi), as fc-match would list them. Empty when no installed face has them.
std::string findFace(int script, bool bold, int& index) {
    if (!FcInit()) return {};
    const char* family = script == kChinese ? "Noto Sans CJK SC" : "Noto Sans CJK JP";
    const char* lang = script == kChinese ? "zh-cn" : "ja";
    // The second probe serves both scripts; the first tells them apart, so a face with kanji but
    // no kana is passed over for Japanese.
    const FcChar32 probes[2] = {script == kChinese ? FcChar32(0x6C49) : FcChar32(0x3042), FcChar32(0x5B57)};
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(want, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    FcPatternAddInteger(want, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions must come before the sort, which expects a pattern already filled in by
    // the user's configuration and the defaults.
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, want, FcFalse, nullptr, &result);
    std::string path;
    for (int i = 0; sorted && i < sorted->nfont && path.empty(); ++i) {
        FcPattern* face = sorted->fonts[i];
        FcCharSet* chars = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetCharSet(face, FC_CHARSET, 0, &chars) != FcResultMatch ||
            FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        if (!FcCharSetHasChar(chars, probes[0]) || !FcCharSetHasChar(chars, probes[1])) continue;
        int at = 0;
        FcPatternGetInteger(face, FC_INDEX, 0, &at);
        // The file name belongs to the font set, so it is copied before the set is destroyed
        // below. A path that is no longer empty also ends the loop.
        path = reinterpret_cast<const char*>(file);
        index = at;
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(want);
    return path;
}

TTF_Font* openFace(const std::string& path, int size, int index) {
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), size, index);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

}  // namespace

Fonts::Fonts() {
    // SDL_ttf is started, and later stopped, here only if nobody had started it before.
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            problem_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
            return;
        }
        ttfStarted_ = true;
    }
    // The Japanese faces are needed in every language (the creatures' names and the story are Japanese).
    if (locate(false, kJapanese).path.empty() || locate(true, kJapanese).path.empty())
        problem_ = "no font with Japanese characters found (fontconfig): install the Debian package "
                   "fonts-noto-cjk (sudo apt-get install fonts-noto-cjk)";
}

const Fonts::Located& Fonts::locate(bool bold, int script) {
    // An empty search result is kept too, so fontconfig is asked once per weight and script.
    auto [it, added] = located_.try_emplace({bold, script});
    if (added) it->second.path = findFace(script, bold, it->second.index);
    // A machine with Japanese faces but no Chinese one shows Chinese in the Japanese face, which has the hanzi.
    if (it->second.path.empty() && script == kChinese) return locate(bold, kJapanese);
    return it->second;
}

Fonts::~Fonts() {
    // Collects faces a worker may still be opening, so that they are closed with the rest before
    // SDL_ttf stops.
    settle();
    for (auto& [key, f] : faces_)
        if (f.font) TTF_CloseFont(f.font);
    if (ttfStarted_) TTF_Quit();
}

void Fonts::openAhead(const std::string& language) {
    if (!problem_.empty() || ahead_.valid()) return;
    const int script = scriptOf(language);
    // settle() overwrites the entries of this script, so a face already open there would be lost
    // without being closed.
    if (faces_.count({false, script}) || faces_.count({true, script})) return;
    aheadScript_ = script;
    // Opened at some size: each use sets its own, as with any face.
    ahead_ = std::async(std::launch::async, [regular = locate(false, script), bold = locate(true, script)] {
        // The captures were evaluated on the calling thread and hold copies, so the worker never
        // touches located_.
        return std::array<TTF_Font*, 2>{openFace(regular.path, 24, regular.index), openFace(bold.path, 24, bold.index)};
    });
}

void Fonts::settle() {
    // get() leaves the future invalid, so later calls return here at once.
    if (!ahead_.valid()) return;
    const auto opened = ahead_.get();
    for (bool bold : {false, true})
        if (TTF_Font* f = opened[bold]) faces_[{bold, aheadScript_}] = Face{f, 24, -1};
}

void Fonts::setLanguage(const std::string& language) { language_ = language; }

TTF_Font* Fonts::font(float pixelSize, bool bold, bool italic) {
    settle();
    // 23.6 becomes 24, and 0.3 rounds to 0 and is raised to 1.
    const int size = std::max(1, int(std::lround(pixelSize)));
    const int script = scriptOf(language_);
    auto [it, added] = faces_.try_emplace({bold, script});
    Face& face = it->second;
    if (added) {
        const Located& where = locate(bold, script);
        face.font = openFace(where.path, size, where.index);
        face.size = size;
    }
    if (!face.font) return nullptr;
    // The size is noted only when the change succeeds; after a failure the face is returned at its
    // old size and the next call tries again.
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
    const auto key = std::make_tuple(size, bold, italic, scriptOf(language_));
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second.first;
    TTF_Font* f = font(pixelSize, bold, italic);
    if (!f) return 0;
    const std::pair<int, int> m{TTF_FontAscent(f), TTF_FontLineSkip(f)};
    // Both metrics are stored together, so lineSkip() can fill its entry through ascent(). A
    // missing face stores nothing.
    metrics_[key] = m;
    return m.first;
}

int Fonts::lineSkip(float pixelSize) {
    const int size = std::max(1, int(std::lround(pixelSize)));
    const auto key = std::make_tuple(size, false, false, scriptOf(language_));
    if (metrics_.find(key) == metrics_.end()) ascent(pixelSize, false, false);
    auto it = metrics_.find(key);
    return it == metrics_.end() ? 0 : it->second.second;
}

float FontTextMeasurer::width(std::string_view utf8, float pixelSize, bool bold) {
    // This runs even when the width is cached, so measuring can resize a face that a caller
    // obtained earlier.
    TTF_Font* f = fonts_.font(pixelSize, bold);
    if (!f) return fallback_.width(utf8, pixelSize, bold);
    // "Go" at 23.6 bold in "ja" gives "Go", the separator, then "24bja".
    std::string key(utf8);
    key += '\x1f';
    key += std::to_string(std::lround(pixelSize));
    key += bold ? 'b' : 'r';
    key += fonts_.language();
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    int w = 0, h = 0;
    const std::string text(utf8);
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = int(fallback_.width(utf8, pixelSize, bold));
    // The whole cache is dropped rather than single entries, which keeps it to 20001 widths at
    // most.
    if (widths_.size() > 20000) widths_.clear();
    widths_[key] = float(w);
    return float(w);
}

float FontTextMeasurer::lineHeight(float pixelSize) {
    const int skip = fonts_.lineSkip(pixelSize);
    return skip > 0 ? float(skip) : fallback_.lineHeight(pixelSize);
}

}  // namespace hm
