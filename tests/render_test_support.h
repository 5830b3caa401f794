#pragma once
// A headless drawing target for the Render tests: a software renderer over
// an offscreen surface, a Renderer on it, and pixel read-back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "support/source_assets.h"

namespace render_test {

// Fixture art, as a path relative to the asset folder.
inline std::string fixture(const std::string& file) { return "../tests/fixtures/" + file; }

struct Rgb {
  int r, g, b;
};

inline Rgb background() {
  return {engine::Renderer::kBackground.r, engine::Renderer::kBackground.g, engine::Renderer::kBackground.b};
}

inline bool near(Rgb a, Rgb b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& os, Rgb c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class Target {
 public:
  Target(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (sdl_) renderer_ = std::make_unique<engine::Renderer>(sdl_, zubly::test::sourceAssets());
    canvas_.setScreen(w, h);
  }
  ~Target() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return renderer_ != nullptr; }
  engine::Renderer& renderer() { return *renderer_; }
  engine::Canvas& canvas() { return canvas_; }
  SDL_Renderer* sdl() { return sdl_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

  void draw(engine::Game& game) { renderer_->draw(game, canvas_); }
  Rgb pixel(int x, int y) {
    Uint32 p = 0;
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
  }
  // Pixels in [x0, x1) × [y0, y1) that differ from the background.
  int paintedIn(int x0, int y0, int x1, int y1) { return count(x0, y0, x1, y1, background(), 6, false); }
  // Pixels in the same kind of box that are within `tolerance` of `colour`.
  int countNear(int x0, int y0, int x1, int y1, Rgb colour, int tolerance = 12) {
    return count(x0, y0, x1, y1, colour, tolerance, true);
  }

 private:
  int count(int x0, int y0, int x1, int y1, Rgb ref, int tolerance, bool wantNear) {
    int w = x1 - x0, h = y1 - y0, n = 0;
    std::vector<Uint32> px(static_cast<size_t>(w) * h);
    SDL_Rect r{x0, y0, w, h};
    SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    for (Uint32 p : px) {
      Rgb c{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
      n += near(c, ref, tolerance) == wantNear;
    }
    return n;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Canvas canvas_;
};

// A quiet game with a camera at the origin showing 2 × viewSize units of height.
inline engine::Object& addCamera(engine::Game& game, float viewSize = 5, engine::Vec3 at = {0, 0, -10}) {
  engine::Object& cam = game.create("Main Camera");
  cam.add<engine::Camera>(viewSize);
  cam.setPosition(at);
  return cam;
}

inline engine::Object& addSprite(engine::Game& game, const std::string& file, engine::Vec3 at,
                                 engine::Vec2 size = {2, 2}) {
  engine::Object& o = game.create(file);
  o.add<engine::Sprite>(fixture(file), size);
  o.setPosition(at);
  return o;
}

}  // namespace render_test
