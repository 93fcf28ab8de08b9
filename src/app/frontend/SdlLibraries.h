// SDL, SDL_ttf and SDL_image, loaded when the first window or offscreen frame opens rather than with the
// program: they bring some sixty libraries of their own (sound servers, X11, Wayland, picture codecs),
// and a run that draws nothing (--headless, the tools, the scripts) would pay for loading them all.
// Code in namespace hm that includes this header calls their functions by their own names: each name
// there is a pointer that hides the library's, bound the first time any of them is called.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#define HM_SDL_FUNCTIONS(X)                                                                                         \
    X(SDL_GetError) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_WasInit) X(SDL_SetHintWithPriority)            \
    X(SDL_GetHint) X(SDL_strcasecmp) X(SDL_CreateWindow) X(SDL_DestroyWindow) X(SDL_GetWindowID)                   \
    X(SDL_GetWindowSize) X(SDL_GetWindowDisplayMode) X(SDL_CreateRenderer) X(SDL_CreateSoftwareRenderer)           \
    X(SDL_DestroyRenderer) X(SDL_GetRendererInfo) X(SDL_GetRendererOutputSize) X(SDL_RenderSetClipRect)            \
    X(SDL_SetRenderDrawColor) X(SDL_SetRenderDrawBlendMode) X(SDL_RenderClear) X(SDL_RenderFillRectF)              \
    X(SDL_RenderCopyF) X(SDL_RenderCopyExF) X(SDL_RenderReadPixels) X(SDL_RenderPresent) X(SDL_CreateTexture)      \
    X(SDL_CreateTextureFromSurface) X(SDL_DestroyTexture) X(SDL_QueryTexture) X(SDL_UpdateTexture)                 \
    X(SDL_SetTextureBlendMode) X(SDL_SetTextureColorMod) X(SDL_SetTextureAlphaMod) X(SDL_CreateRGBSurfaceWithFormat) \
    X(SDL_FreeSurface) X(SDL_HasColorKey) X(SDL_ConvertPixels) X(SDL_RWFromFP) X(SDL_RWclose) X(SDL_PollEvent)     \
    X(SDL_PushEvent) X(SDL_GetMouseState) X(SDL_GetPerformanceCounter) X(SDL_GetPerformanceFrequency) X(SDL_Delay) \
    X(SDL_CreateThread) X(SDL_WaitThread) X(SDL_SetRenderTarget) X(SDL_RenderTargetSupported) X(SDL_SoftStretchLinear) X(SDL_ConvertSurfaceFormat) X(IMG_Init) X(IMG_Load) X(IMG_SavePNG_RW) X(TTF_Init) X(TTF_WasInit)     \
    X(TTF_Quit) X(TTF_OpenFontIndex) X(TTF_CloseFont) X(TTF_SetFontSize) X(TTF_SetFontStyle) X(TTF_SetFontHinting) \
    X(TTF_FontAscent) X(TTF_FontLineSkip) X(TTF_GlyphIsProvided32) X(TTF_SizeUTF8) X(TTF_RenderUTF8_Blended)

namespace hm {

#define HM_SDL_DECLARE(f) extern decltype(&::f) f;
HM_SDL_FUNCTIONS(HM_SDL_DECLARE)
#undef HM_SDL_DECLARE

// Loads the three libraries and binds every function above; false, and `error` says what is missing,
// when one cannot be had. True at once once done. A call made before this loads them the same way, and
// ends the program with the reason on the error stream if it cannot.
bool loadSdlLibraries(std::string& error);

}  // namespace hm
