/*
 * Empty drawing entry points that take an Output and write nothing.
 */
#include "Pictures.h"
namespace art {
void drawSeeds(Output&) {}
void drawUi(Output&) {}
void drawBackground(Output&) {}
void drawSpirits(Output&) {}
void drawStories(Output&) {}
void drawMap(Output&) {}
}
