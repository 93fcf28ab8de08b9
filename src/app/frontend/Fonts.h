// The game's fonts, found through fontconfig: Noto Sans CJK (Debian's fonts-noto-cjk) where it is
// installed, else any face that has Japanese (or Chinese) characters; the Japanese face for Japanese and
// English, the Simplified Chinese face for Chinese, regular and bold. Each face is opened once and sized per
// use: a face costs megabytes, and one per pixel size added up to well over a hundred.
#pragma once
#include "app/frontend/SdlLibraries.h"

#include <array>
#include <future>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/draw/TextMeasurer.h"

namespace hm {

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Empty when both faces are there; otherwise what is missing and the package to install.
    const std::string& problem() const { return problem_; }
    // "zh" picks the Simplified Chinese face; anything else the Japanese one.
    void setLanguage(const std::string& language);
    // Starts opening the regular and bold faces of a language on a worker thread, so that they are open by
    // the first text measured (the faces take milliseconds to read). Nothing else may use SDL_ttf
    // meanwhile; every use here waits for it first.
    void openAhead(const std::string& language);
    const std::string& language() const { return language_; }
    // The face set to a pixel size and style, or null when the font file cannot be opened. Faces are
    // shared between sizes, so the answer holds until the next call: use it at once.
    TTF_Font* font(float pixelSize, bool bold, bool italic = false);
    // Metrics of a size, kept so drawing a line does not resize a face just to ask.
    int ascent(float pixelSize, bool bold, bool italic = false);
    int lineSkip(float pixelSize);
    // Faces opened so far (for tests and the start-up trace).
    int facesOpened() {
        settle();
        return int(faces_.size());
    }

private:
    // Where fontconfig found each face: by (bold, script), the file and the face's index in it.
    struct Located {
        std::string path;
        int index = 0;
    };
    std::map<std::pair<bool, int>, Located> located_;
    std::string problem_, language_ = "ja";
    const Located& locate(bool bold, int script);
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0, style = -1;
    };
    std::map<std::pair<bool, int>, Face> faces_;                       // (bold, script)
    std::map<std::tuple<int, bool, bool, int>, std::pair<int, int>> metrics_;  // ascent, line skip
    bool ttfStarted_ = false;
    // The faces being opened ahead (regular, bold) and the script they are of, until settle() keeps them.
    std::future<std::array<TTF_Font*, 2>> ahead_;
    int aheadScript_ = -1;
    void settle();
};

// Measures with the real fonts, so layout matches what is drawn.
class FontTextMeasurer final : public TextMeasurer {
public:
    explicit FontTextMeasurer(Fonts& fonts) : fonts_(fonts) {}
    float width(std::string_view utf8, float pixelSize, bool bold) override;
    float lineHeight(float pixelSize) override;

private:
    Fonts& fonts_;
    EstimatingTextMeasurer fallback_;
    std::unordered_map<std::string, float> widths_;
};

}  // namespace hm
