#include "platform/render/renderer.h"

#include "platform/game.h"
#include "platform/render/canvas_drawer.h"
#include "platform/render/png_encoder.h"
#include "platform/render/sprite_drawer.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/render/widget_drawer.h"
#include "platform/render/world_drawer.h"
#include "platform/services/files.h"

namespace engine {

Renderer::Renderer(SDL_Renderer* sdl, std::string assetDir)
    : sdl_(sdl),
      assetDir_(std::move(assetDir)),
      textures_(std::make_unique<TextureCache>(sdl, assetDir_)),
      text_(std::make_unique<TextRenderer>(sdl, assetDir_ + "/fonts")),
      sprites_(std::make_unique<SpriteDrawer>(sdl, *textures_)),
      world_(std::make_unique<WorldDrawer>()),
      widgets_(std::make_unique<WidgetDrawer>(sdl, *sprites_, *text_)),
      canvas_(std::make_unique<CanvasDrawer>(sdl, *sprites_, *text_, *widgets_)) {}

Renderer::~Renderer() = default;

void Renderer::draw(Game& game, const Canvas& canvas) {
  textures_->setLog(&game.log());
  text_->setLog(&game.log());
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(sdl_);
  // Laid out over the pixels actually drawn, whatever size the caller last
  // told the canvas.
  Canvas screen = canvas;
  if (w > 0 && h > 0) screen.setScreen(w, h);
  const PixelRect view = screen.viewport();
  world_->draw(game, *sprites_, view);
  canvas_->draw(game, screen);
  drawBars(view, w, h);
  textures_->endFrame();
  text_->endFrame();
}

// Covers what lies outside the game's band on a screen narrower than 4:3
// (art that reaches past the band is cut off there).
void Renderer::drawBars(const PixelRect& view, int w, int h) {
  if (view.h >= h) return;
  SDL_SetRenderDrawColor(sdl_, kBars.r, kBars.g, kBars.b, kBars.a);
  const SDL_Rect above{0, 0, w, view.y}, below{0, view.y + view.h, w, h - view.y - view.h};
  SDL_RenderFillRect(sdl_, &above);
  SDL_RenderFillRect(sdl_, &below);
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
}

bool Renderer::screenshot(Game& game, const Canvas& canvas, const std::string& pngPath) {
  draw(game, canvas);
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
