// Writing pictures under the output folder by their address ("creatures/12.png").
#pragma once
#include <string>

#include "Canvas.h"

namespace art {

class Output {
public:
    explicit Output(std::string root) : root_(std::move(root)) {}
    // Writes the canvas as PNG; returns false (and says why on stderr) when the file cannot be written.
    bool write(const Canvas& canvas, const std::string& address);
    int written() const { return written_; }
    int failed() const { return failed_; }

private:
    std::string root_;
    int written_ = 0;
    int failed_ = 0;
};

// Frame strips: every frame is drawn into its own cell of a horizontal strip.
template <class Draw>
void drawStrip(Canvas& strip, int frameWidth, int frames, Draw draw) {
    cairo_t* cr = strip.cr();
    for (int i = 0; i < frames; ++i) {
        cairo_save(cr);
        cairo_rectangle(cr, i * frameWidth, 0, frameWidth, strip.height());
        cairo_clip(cr);
        cairo_translate(cr, i * frameWidth, 0);
        draw(cr, i);
        cairo_restore(cr);
    }
}

}  // namespace art
