#pragma once
// Places rendered text inside a pixel box: wrapped at the box width (less
// the outline), aligned left, centre or right, centred vertically.
#include <SDL.h>

#include <string>

#include "platform/render/text_renderer.h"

namespace engine {

// Draws `text` in `box`. `wrap` false keeps it on one line (input fields).
// Returns the drawn image's pixel rectangle (empty when nothing was drawn).
SDL_FRect drawTextInBox(SDL_Renderer* sdl, TextRenderer& text, const std::string& utf8, TextStyle style,
                        const SDL_FRect& box, float alpha, bool wrap = true);

}  // namespace engine
