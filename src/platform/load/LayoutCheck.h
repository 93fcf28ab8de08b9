// Checks one drawn frame against the layout rules every screen keeps on every screen shape: a label's
// laid-out text stays inside its box, no two things a player can tap overlap, everything tappable
// lies inside the screen's safe area, no button is drawn over by something not its own, no two labels
// of a row run into each other, and no picture slot is drawn empty.
#pragma once
#include <string>
#include <vector>

#include "platform/draw/DrawList.h"

namespace hm {

class Engine;

struct LayoutProblem {
    std::string object;  // the path of the object at fault
    std::string problem;
};

// Tappable: a button, or an object a tap transition listens for, unless it lies wholly under an area
// above it that takes taps for nothing (a screen opened over it hides it behind its backdrop). Picture-to-picture overlaps in
// the world (seeds lying on each other) are left out: the one drawn in front takes the tap.
std::vector<LayoutProblem> checkDrawnLayout(const DrawList& list, const Engine& engine);

}  // namespace hm
