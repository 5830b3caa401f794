#include "platform/render/renderer.h"

#include <SDL_image.h>

#include "platform/game.h"
#include "platform/render/canvas_drawer.h"
#include "platform/render/sprite_drawer.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/render/widget_drawer.h"
#include "platform/render/world_drawer.h"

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
  world_->draw(game, *sprites_, w, h);
  // The UI is laid out over the pixels actually drawn, whatever size the
  // caller last told the canvas.
  Canvas screen = canvas;
  if (w > 0 && h > 0) screen.setScreen(w, h);
  canvas_->draw(game, screen);
  textures_->endFrame();
  text_->endFrame();
}

bool Renderer::screenshot(Game& game, const Canvas& canvas, const std::string& pngPath) {
  draw(game, canvas);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, pngPath.c_str()) == 0;
  if (!ok) game.log().write("screenshot failed: " + pngPath + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
