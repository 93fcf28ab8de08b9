// The game's fonts: Noto Sans CJK from Debian's fonts-noto-cjk, the Japanese face for Japanese and
// English, the Simplified Chinese face for Chinese, regular and bold, opened per pixel size on demand.
#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/TextMeasurer.h"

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
    const std::string& language() const { return language_; }
    // The font for a pixel size, or null when the font file cannot be opened.
    TTF_Font* font(float pixelSize, bool bold, bool italic = false);

private:
    std::string regularPath_, boldPath_, problem_, language_ = "ja";
    std::map<std::tuple<int, bool, bool, int>, TTF_Font*> open_;
    bool ttfStarted_ = false;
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
