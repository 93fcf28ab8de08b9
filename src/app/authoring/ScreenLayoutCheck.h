// Opens every screen listed in the content's layout.yaml at every screen shape the game supports and
// in every language, draws it with the real fonts, and reports where a label's text leaves its box, two
// tappable things overlap or something tappable lies outside the safe area.
#pragma once
#include <string>
#include <vector>

#include "platform/basics/ContentProblem.h"  // IWYU pragma: keep
#include "platform/draw/DrawList.h"

namespace hm {

struct ScreenShape {
    std::string name;  // "9:19.5"
    int width = 540, height = 960;
    int left = 0, top = 0, right = 0, bottom = 0;  // pixels lost to a notch, corners, a home bar
};

// 9:16, 9:19.5 and 9:21 phones with a notch and a home bar, a 3:4 tablet and a landscape window.
const std::vector<ScreenShape>& supportedScreenShapes();

struct LayoutCheckOptions {
    std::string contentDir;
    std::vector<ScreenShape> shapes = supportedScreenShapes();
    std::vector<std::string> languages = {"ja", "zh", "en"};
    // Only these screens (by scene name) when not empty.
    std::vector<std::string> screens;
};

// On a landscape screen no text is drawn smaller than this share of the screen's height (8 px at
// 720): laid out for a phone's column, a short wide screen would otherwise shrink it past reading.
inline constexpr float kLandscapeSmallestText = 1.0f / 90;
// The labels of a frame drawn smaller than that, when the frame is landscape: "OBJECT: what is wrong".
std::vector<std::string> landscapeTextTooSmall(const DrawList& list);

// One line per problem: "layout: SCREEN at SHAPE (WxH) in LANG: OBJECT: what is wrong". A layout.yaml
// that cannot be read, or a scene file that is neither a screen nor named as none, is a problem too.
std::vector<std::string> checkScreenLayouts(const LayoutCheckOptions& options);

}  // namespace hm
