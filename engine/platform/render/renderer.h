#pragma once
// Draws a game into an SDL renderer: the world through the scene's camera,
// then the screen-space canvas on top. Works the same on a window's renderer
// and on a software renderer over an offscreen surface (headless).
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/art_ahead.h"
#include "platform/services/assets.h"
#include "platform/ui/canvas.h"

namespace engine {

class Game;
class TextureCache;
class TextRenderer;
class SpriteDrawer;
class WorldDrawer;
class WidgetDrawer;
class CanvasDrawer;
class DrawList;

class Renderer {
 public:
  // Behind everything where no art covers the view.
  static constexpr SDL_Color kBackground{24, 28, 40, 255};
  // Above and below the game on a screen narrower than 4:3.
  static constexpr SDL_Color kBars{8, 8, 12, 255};

  // The art and fonts come from `assets`. The SDL renderer stays owned by the caller.
  Renderer(SDL_Renderer* sdl, const Assets& assets);
  ~Renderer();

  // Draws the current state into the renderer's target (not presented). The
  // canvas is laid out over the target's actual pixel size. A frame that
  // would draw just what the last drawn one did is not drawn again (false
  // is returned: the target still shows it), unless `force`.
  bool draw(Game& game, const Canvas& canvas, bool force = false);
  // Rasterises every picture the game's objects can show (hidden ones too)
  // at the sizes they will be drawn, and frees the textures no longer
  // needed: called when a scene has been built or the target's size
  // changed, so that no later frame of the scene waits on rasterising.
  void prepare(Game& game, const Canvas& canvas);
  // The asset pictures prepare would rasterise for the game's objects on a
  // target of the canvas's size, at the sizes it would rasterise them at:
  // known before any renderer exists, to rasterise them ahead.
  static std::vector<ArtSize> artToPrepare(const Game& game, const Canvas& canvas, const Assets& assets);
  // Draws, reads the pixels back and writes them to a PNG file.
  bool screenshot(Game& game, const Canvas& canvas, const std::string& pngPath);

  // Frees every texture of both caches: the device is short of memory, or
  // its textures are lost. The next frames rasterise what they draw.
  void releaseTextures();

  TextureCache& textures() { return *textures_; }
  TextRenderer& text() { return *text_; }

 private:
  void drawBars(const PixelRect& view, int w, int h);
  void drawTurnNotice(const Game& game, int w, int h);

  SDL_Renderer* sdl_;
  // This frame's list (the drawers record into it), and the one last drawn.
  std::unique_ptr<DrawList> list_, drawn_;
  uint64_t drawnTextures_ = 0;  // the caches' changes when it was drawn
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SpriteDrawer> sprites_;
  std::unique_ptr<WorldDrawer> world_;
  std::unique_ptr<WidgetDrawer> widgets_;
  std::unique_ptr<CanvasDrawer> canvas_;
};

}  // namespace engine
