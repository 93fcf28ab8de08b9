// One entry point per group of pictures; main runs them all.
#pragma once
#include "Output.h"

namespace art {

void drawCreatureIcons(Output& out);
void drawTrees(Output& out);
void drawSeeds(Output& out);

}  // namespace art
