#include "platform/render/sprite_drawer.h"

#include <algorithm>
#include <cmath>

#include "platform/object.h"
#include "platform/render/animator.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"

namespace engine {

namespace {
constexpr const char* kSolidSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8' fill='#ffffff'/></svg>";

int pixels(float v) { return static_cast<int>(std::lround(std::max(0.0f, v))); }
// A picture's raster size: at least a pixel, so a sub-pixel sprite still draws.
int rasterPixels(float v) { return std::max(1, pixels(v)); }

}  // namespace

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

const std::string& SpriteDrawer::currentImage(const Sprite& sprite, const Object& object, double time) {
  if (sprite.sequences.empty() || sprite.sequenceParameter.empty()) return sprite.image;
  const Animator* animator = object.getInParents<Animator>();
  if (!animator) return sprite.image;
  auto it = sprite.sequences.find(animator->getInteger(sprite.sequenceParameter));
  if (it == sprite.sequences.end() || it->second.frames.empty()) return sprite.image;
  const SpriteSequence& seq = it->second;
  size_t n = seq.frames.size(), frame = 0;
  if (seq.frameSeconds > 0 && time > 0)
    frame = static_cast<size_t>(std::fmod(std::floor(time / seq.frameSeconds), static_cast<double>(n)));
  return seq.frames[std::min(frame, n - 1)];
}

void SpriteDrawer::copy(SDL_Texture* t, const SpritePlacement& at, Color c, SDL_BlendMode blend) {
  const SDL_Color mod{channel(c.r * at.shade), channel(c.g * at.shade), channel(c.b * at.shade), channel(c.a)};
  // An opaque picture drawn unturned at full alpha covers its rectangle:
  // copied without blending, which costs half as much in software.
  if (blend == SDL_BLENDMODE_BLEND && mod.a == 255 && std::abs(at.angle) < 0.01f && TextureCache::opaque(t))
    blend = SDL_BLENDMODE_NONE;
  // Screen y points down, so a counter-clockwise world turn is clockwise there.
  list_.copy(t, at.rect, -at.angle, at.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, mod, blend);
}

void SpriteDrawer::draw(const Sprite& sprite, const Object& object, const SpritePlacement& at, double time) {
  const std::string& path = currentImage(sprite, object, time);
  if (path.empty() || at.rect.w <= 0 || at.rect.h <= 0) return;
  int w = rasterPixels(at.rasterW > 0 ? at.rasterW : at.rect.w);
  int h = rasterPixels(at.rasterH > 0 ? at.rasterH : at.rect.h);
  SDL_Texture* t = textures_.art(path, w, h);
  if (!t) {
    // Missing art stays visible, so a wrong path is noticed at once.
    shape("solid", kSolidSvg, at.rect, kPlaceholder, at.angle);
    return;
  }
  Color c = sprite.color;
  copy(t, at, c);
  if (c.r <= 1 && c.g <= 1 && c.b <= 1) return;
  // Over-bright: add a full-white silhouette on top of the normal drawing.
  SDL_Texture* white = textures_.flash(path, w, h);
  if (!white) return;
  copy(white, {at.rect, at.angle, at.mirrored, 1}, {1, 1, 1, c.a}, SDL_BLENDMODE_ADD);
}

void SpriteDrawer::prepare(const Sprite& sprite, float w, float h) {
  if (w <= 0 || h <= 0) return;
  auto one = [&](const std::string& path) {
    if (!path.empty()) textures_.art(path, rasterPixels(w), rasterPixels(h));
  };
  one(sprite.image);
  for (const auto& [value, sequence] : sprite.sequences)
    for (const std::string& frame : sequence.frames) one(frame);
}

void SpriteDrawer::fill(const SDL_FRect& rect, SDL_Color colour) { shape("solid", kSolidSvg, rect, colour); }

void SpriteDrawer::shape(const char* name, const char* svg, const SDL_FRect& rect, SDL_Color colour, float angle) {
  if (rect.w <= 0 || rect.h <= 0) return;
  // The solid square stretches to any size, so one small texture serves.
  bool solid = svg == kSolidSvg;
  SDL_Texture* t = textures_.shape(name, svg, solid ? 8 : pixels(rect.w), solid ? 8 : pixels(rect.h));
  if (!t) return;
  list_.copy(t, rect, -angle, SDL_FLIP_NONE, colour);
}

}  // namespace engine
