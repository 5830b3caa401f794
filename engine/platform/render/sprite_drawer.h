#pragma once
// Draws one Sprite into a pixel rectangle: picks the animation frame, applies
// the material colour (multiplying the art), the over-bright white flash for
// colours above 1, rotation and horizontal mirroring. Missing art shows as a
// magenta box. Also draws the plain shapes the widgets are made of.
#include <SDL.h>

#include <string>

#include "platform/math.h"

namespace engine {

class DrawList;
class Object;
class Sprite;
class TextureCache;

// Where and how a sprite lands on screen.
struct SpritePlacement {
  SDL_FRect rect{};       // pixels, top-left origin
  float angle = 0;        // world rotation about z, degrees counter-clockwise
  bool mirrored = false;  // drawn flipped horizontally
  float shade = 1;        // extra colour multiplier (the pressed look)
  // Pixels the picture is rasterised at, drawn scaled to `rect`; 0: the
  // rect's own size.
  float rasterW = 0, rasterH = 0;
};

class SpriteDrawer {
 public:
  static constexpr SDL_Color kPlaceholder{255, 0, 255, 255};

  SpriteDrawer(DrawList& list, TextureCache& textures) : list_(list), textures_(textures) {}

  // `time` is game time in seconds, for animation sequences.
  void draw(const Sprite& sprite, const Object& object, const SpritePlacement& at, double time);
  // Rasterises every picture the sprite can show (its image and each frame
  // of its sequences) at w × h pixels, ahead of drawing it.
  void prepare(const Sprite& sprite, float w, float h);
  // A filled axis-aligned rectangle.
  void fill(const SDL_FRect& rect, SDL_Color colour);
  // A white built-in SVG shape tinted with `colour`.
  void shape(const char* name, const char* svg, const SDL_FRect& rect, SDL_Color colour, float angle = 0);

  // The asset path shown now: the animation frame when the sprite has
  // sequences chosen by its object's Animator, else the sprite's image.
  static const std::string& currentImage(const Sprite& sprite, const Object& object, double time);

 private:
  void copy(SDL_Texture* t, const SpritePlacement& at, Color c, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

  DrawList& list_;
  TextureCache& textures_;
};

// Colour channel (a multiplier, clamped to 0..1) as an 8-bit value.
Uint8 channel(float v);

}  // namespace engine
