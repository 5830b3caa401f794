#pragma once
// Places rendered text inside a pixel box: wrapped at the box width (less
// the outline), aligned left, centre or right, centred vertically.
#include <SDL.h>

#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/text_renderer.h"

namespace engine {

// The pixel size at which one line of `utf8` in `style` (with its outline)
// fits `boxWidth` pixels: `style.pixelSize` when it fits, else smaller, but
// never below `minPixels`.
int fittedPixelSize(TextRenderer& text, const std::string& utf8, const TextStyle& style, float boxWidth, int minPixels);
// The same with the least size given as `minFontSize` canvas units at
// `scale` pixels a unit (a TextLabel's minFontSize), but never below a pixel.
int fittedPixelSize(TextRenderer& text, const std::string& utf8, const TextStyle& style, float boxWidth,
                    float minFontSize, float scale);

// Draws `text` in `box`. `wrap` false keeps it on one line (input fields).
// `angle` (degrees, counter-clockwise) turns the text about the box's
// centre, as a label on a turning object. Returns the drawn image's pixel
// rectangle before turning (empty when nothing was drawn).
SDL_FRect drawTextInBox(DrawList& list, TextRenderer& text, const std::string& utf8, TextStyle style,
                        const SDL_FRect& box, float alpha, bool wrap = true, float angle = 0);

}  // namespace engine
