/*
 * Works out a canvas's scale; a size of 0 or less gives 1.
 */
#include "platform/draw/Canvas.h"

#include <algorithm>
#include <cmath>

namespace hm {

float Canvas::scaleFactor(float pixelWidth, float pixelHeight) const {
    if (referenceWidth <= 0 || referenceHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return 1;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(pixelWidth / referenceWidth, pixelHeight / referenceHeight);
    // Blending logarithms gives a geometric mean: ratios 2 and 8 at match 0.5 give 4.
    const float lw = std::log2(pixelWidth / referenceWidth), lh = std::log2(pixelHeight / referenceHeight);
    return std::exp2(lw + (lh - lw) * match);
}

}  // namespace hm
