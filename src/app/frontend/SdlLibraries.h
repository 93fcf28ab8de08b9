// The libraries the front end draws with: SDL, SDL_image and SDL_ttf, linked with the program like any
// other, so the package's dependencies name them with their versions. SDL_mixer (sound) and cairo (the
// pacing plot) are opened when first needed instead (LateLibrary): each serves one use and the game
// runs without it.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
