#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/game.h"
#include "platform/render/canvas_drawer.h"
#include "platform/render/draw_list.h"
#include "platform/render/png_encoder.h"
#include "platform/render/sprite_drawer.h"
#include "platform/render/text_box.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/render/widget_drawer.h"
#include "platform/render/world_drawer.h"
#include "platform/services/files.h"

namespace engine {

Renderer::Renderer(SDL_Renderer* sdl, const Assets& assets)
    : sdl_(sdl),
      list_(std::make_unique<DrawList>()),
      drawn_(std::make_unique<DrawList>()),
      textures_(std::make_unique<TextureCache>(sdl, assets)),
      text_(std::make_unique<TextRenderer>(sdl, assets)),
      sprites_(std::make_unique<SpriteDrawer>(*list_, *textures_)),
      world_(std::make_unique<WorldDrawer>()),
      widgets_(std::make_unique<WidgetDrawer>(*list_, *sprites_, *text_)),
      canvas_(std::make_unique<CanvasDrawer>(*list_, *sprites_, *text_, *widgets_)) {}

Renderer::~Renderer() = default;

bool Renderer::draw(Game& game, const Canvas& canvas, bool force) {
  textures_->setLog(&game.log());
  text_->setLog(&game.log());
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  list_->reset();
  list_->clearTo(kBackground);
  // Laid out over the pixels actually drawn, whatever size the caller last
  // told the canvas.
  Canvas screen = canvas;
  if (w > 0 && h > 0) screen.setScreen(w, h);
  const PixelRect view = screen.viewport();
  world_->draw(game, *sprites_, view);
  canvas_->draw(game, screen);
  drawBars(view, w, h);
  if (screen.bandTooSmall()) drawTurnNotice(game, w, h);
  const uint64_t textures = textures_->changes() + text_->changes();
  const bool same = !force && *list_ == *drawn_ && textures == drawnTextures_;
  if (!same) {
    list_->submit(sdl_);
    list_->swap(*drawn_);  // the drawers keep recording into list_
    drawnTextures_ = textures;
  }
  // Textures are freed only once the list that names them is drawn.
  textures_->endFrame();
  text_->endFrame();
  return !same;
}

// Covers what lies outside the game's band on a screen narrower than 4:3
// (art that reaches past the band is cut off there).
void Renderer::drawBars(const PixelRect& view, int w, int h) {
  if (view.h >= h) return;
  list_->fill({0, 0, w, view.y}, kBars);
  list_->fill({0, view.y + view.h, w, h - view.y - view.h}, kBars);
}

// A screen too narrow to play in: the bars cover it all, with the game's
// notice across the middle.
void Renderer::drawTurnNotice(const Game& game, int w, int h) {
  list_->fill({0, 0, w, h}, kBars);
  TextStyle style;
  style.pixelSize = std::max(12, w / 12);
  style.wrapPixels = w * 9 / 10;
  const SDL_FRect box{0, 0, static_cast<float>(w), static_cast<float>(h)};
  drawTextInBox(*list_, *text_, game.narrowScreenNotice, style, box, 1);
}

// The last drawn list still names the freed textures, but only to compare
// with the next one, which the caches' changed counts already tell apart.
void Renderer::releaseTextures() {
  textures_->clear();
  text_->clear();
}

void Renderer::prepare(Game& game, const Canvas& canvas) {
  textures_->setLog(&game.log());
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  Canvas screen = canvas;
  if (w > 0 && h > 0) screen.setScreen(w, h);
  const int64_t start = textures_->frame();
  WorldDrawer::prepare(game, *sprites_, screen.viewport().h);
  CanvasDrawer::prepare(game, *sprites_, screen);
  textures_->freeUnusedSince(start);
  textures_->useAhead(nullptr);  // what was rasterised ahead and not asked for is not
}

std::vector<ArtSize> Renderer::artToPrepare(const Game& game, const Canvas& canvas, const Assets& assets) {
  TextureCache listing(nullptr, assets);
  DrawList unused;
  SpriteDrawer sprites(unused, listing);
  WorldDrawer::prepare(game, sprites, canvas.viewport().h);
  CanvasDrawer::prepare(game, sprites, canvas);
  return listing.asked();
}

bool Renderer::screenshot(Game& game, const Canvas& canvas, const std::string& pngPath) {
  draw(game, canvas, true);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) return false;
  std::optional<std::string> png;
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0) png = encodePng(shot);
  SDL_FreeSurface(shot);
  if (!png) {
    game.log().write("screenshot failed: " + pngPath + ": " + SDL_GetError());
    return false;
  }
  // Written like every other file of the game: only over a regular file,
  // atomically, and a failed write (a full disk) is a failed screenshot.
  if (!replaceFileAtomically(pngPath, *png)) {
    game.log().write("screenshot failed: " + pngPath + ": cannot write a file there");
    return false;
  }
  return true;
}

}  // namespace engine
