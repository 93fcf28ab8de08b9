// One entry point per group of pictures; main runs them all.
#pragma once
#include "CreatureTable.h"
#include "Output.h"

namespace art {

void drawCreatureIcons(Output& out, const CreatureTable& table);
void drawTrees(Output& out);
void drawSeeds(Output& out);
void drawUi(Output& out);
void drawBackground(Output& out);
void drawSpirits(Output& out);
void drawStories(Output& out);
void drawMap(Output& out);
void drawIcon(Output& out);

}  // namespace art
