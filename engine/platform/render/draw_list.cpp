#include "platform/render/draw_list.h"

#include <cmath>
#include <cstring>

#include "platform/render/copy_crop.h"

namespace engine {

namespace {

SDL_FRect toF(const SDL_Rect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

SDL_Rect toI(const SDL_FRect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// Only SDL's software renderer scales a copy that reaches past the target
// whole; the others scale just the pixels they draw, with texture
// coordinates finer than a texel, which a cut to whole texels would lose.
bool scalesWholeCopies(SDL_Renderer* sdl) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(sdl, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

bool DrawList::Command::operator==(const Command& o) const {
  return kind == o.kind && texture == o.texture && rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w &&
         rect.h == o.rect.h && angle == o.angle && flip == o.flip && same(colour, o.colour) && blend == o.blend;
}

void DrawList::clearTo(SDL_Color colour) { commands_.push_back({.kind = Command::Clear, .colour = colour}); }

void DrawList::fill(const SDL_Rect& rect, SDL_Color colour) {
  commands_.push_back({.kind = Command::Fill, .rect = toF(rect), .colour = colour});
}

void DrawList::copy(SDL_Texture* texture, const SDL_FRect& rect, float angle, SDL_RendererFlip flip, SDL_Color mod,
                    SDL_BlendMode blend) {
  commands_.push_back(
      {.kind = Command::Copy, .texture = texture, .rect = rect, .angle = angle, .flip = flip, .colour = mod, .blend = blend});
}

void DrawList::clip(const SDL_Rect* rect) {
  commands_.push_back(rect ? Command{.kind = Command::Clip, .rect = toF(*rect)} : Command{.kind = Command::Unclip});
}

size_t DrawList::firstShown(int w, int h) const {
  size_t first = 0;
  bool clipped = false;
  for (size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (c.kind == Command::Clip) clipped = true;
    if (c.kind == Command::Unclip) clipped = false;
    if (c.kind != Command::Copy || clipped || c.blend != SDL_BLENDMODE_NONE || std::abs(c.angle) >= 0.01f) continue;
    // A pixel's margin on every side, whatever way SDL rounds the rectangle.
    if (c.rect.x <= -1 && c.rect.y <= -1 && c.rect.x + c.rect.w >= static_cast<float>(w) + 1 &&
        c.rect.y + c.rect.h >= static_cast<float>(h) + 1)
      first = i;
  }
  return first;
}

// A scaled copy that reaches past the target is cut to what shows when the
// renderer would otherwise scale all of it (see copy_crop.h).
void DrawList::copyPlain(SDL_Renderer* sdl, const Command& c, bool crop, int w, int h) {
  const SDL_Rect at = toI(c.rect);  // the software renderer's own rounding
  int tw = 0, th = 0;
  const bool offTarget = at.x < 0 || at.y < 0 || at.x + at.w > w || at.y + at.h > h;
  if (!crop || !offTarget || SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th) != 0 || (tw == at.w && th == at.h)) {
    SDL_RenderCopyF(sdl, c.texture, nullptr, &c.rect);
    return;
  }
  if (auto cut = cropToTarget(at, tw, th, w, h)) SDL_RenderCopy(sdl, c.texture, &cut->src, &cut->dst);
}

void DrawList::submit(SDL_Renderer* sdl) const {
  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0) w = h = 0;
  const bool crop = w > 0 && h > 0 && scalesWholeCopies(sdl);
  for (size_t i = w > 0 && h > 0 ? firstShown(w, h) : 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    switch (c.kind) {
      case Command::Clear:
        SDL_SetRenderDrawColor(sdl, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        SDL_RenderClear(sdl);
        break;
      case Command::Fill: {
        SDL_SetRenderDrawColor(sdl, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        const SDL_Rect r = toI(c.rect);
        SDL_RenderFillRect(sdl, &r);
        break;
      }
      case Command::Copy:
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
        SDL_SetTextureAlphaMod(c.texture, c.colour.a);
        // Plain copies skip the rotate-and-flip path, which is costly in software.
        if (c.flip == SDL_FLIP_NONE && std::abs(c.angle) < 0.01f)
          copyPlain(sdl, c, crop, w, h);
        else
          SDL_RenderCopyExF(sdl, c.texture, nullptr, &c.rect, c.angle, nullptr, c.flip);
        break;
      case Command::Clip: {
        const SDL_Rect r = toI(c.rect);
        SDL_RenderSetClipRect(sdl, &r);
        break;
      }
      case Command::Unclip: SDL_RenderSetClipRect(sdl, nullptr); break;
    }
  }
  SDL_RenderSetClipRect(sdl, nullptr);
}

}  // namespace engine
