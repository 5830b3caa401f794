#pragma once
// The desktop and phone front end: an SDL2 window (resizable, 1280×720 by
// default, F11 toggles desktop fullscreen, landscape on phones) drawn by the
// Renderer at most once per displayed frame, with input routed to screen
// objects and the game paused while the window or app is in the background.
// Short of memory, or with its textures lost, it lets go of every cached
// texture; the next frames make them again.
// Headless, there is no window and no video subsystem: a software renderer
// over an offscreen surface serves only screenshots, and frames run unpaced.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>
#include <memory>
#include <string>

#include "platform/frontend/sdl_input.h"
#include "platform/main_loop.h"
#include "platform/services/assets.h"

namespace engine {

class ArtAhead;
struct ArtSize;
class Renderer;

struct FrontendDef {
  bool headless = false;
  std::string title = "Zubly";
  Assets assets;     // the art and fonts
  int width = 1280;  // pixels: the window's first size, or the surface's
  int height = 720;
  Controls controls;
};

class SdlFrontend : public Frontend {
 public:
  // Null, with `error` set, when SDL cannot give a window or a renderer.
  // With `first`, a game whose first scene is built, the pictures that
  // scene shows are prepared ahead while the window opens (rasterised at
  // the window's first size), and its first frame only uploads them.
  static std::unique_ptr<SdlFrontend> open(FrontendDef def, std::string& error, const Game* first = nullptr);
  // Pictures of the scene `scene` rasterised ahead (Renderer::artToPrepare's
  // list of it, started now): the texture cache takes them when that scene
  // is next prepared. Dropped unused if another scene is prepared first.
  void prepareAhead(Game& game, std::string scene, std::shared_ptr<ArtAhead> ahead);
  // How a frontend lists the pictures of a scene announced to come next
  // (SceneDirector::announce), to rasterise them ahead in `parts` pieces.
  using SceneLister = std::function<std::vector<ArtSize>(Game&, const std::string&, const Canvas&)>;
  void listAnnouncedScenesWith(SceneLister lister, int parts) {
    lister_ = std::move(lister);
    listerParts_ = parts;
  }
  // The canvas a scene's pictures are listed for: the screen as it is now.
  const Canvas& screenCanvas() const { return input_.canvas(); }
  ~SdlFrontend() override;
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  bool pollEvents(Game& game) override;
  void present(Game& game) override;
  bool unpaced() const override { return headless_; }

  // Draws the current state into a PNG file.
  bool screenshot(Game& game, const std::string& pngPath);
  SdlInput& input() { return input_; }
  bool headless() const { return headless_; }
  SDL_Window* window() const { return window_; }  // null when headless
  Renderer& renderer() { return *renderer_; }

 private:
  explicit SdlFrontend(FrontendDef def);
  // `ahead`, when given, learns the window's pixel format before the renderer opens.
  bool openWindow(std::string& error, ArtAhead* ahead);
  bool openSurface(std::string& error);
  // Returns false when the app should end.
  bool handleEvent(Game& game, const SDL_Event& e);
  void setBackground(Game& game, bool background);
  void toggleFullscreen();
  void syncScreenSize();
  void syncTextInput(Game& game);
  void prepareScene(Game& game);

  FrontendDef def_;
  bool headless_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SdlInput input_;
  bool textInputOn_ = false;
  bool inBackground_ = false;  // paused by this front end for focus loss
  bool dirty_ = true;          // something may have changed the picture since it was drawn
  bool redraw_ = true;         // what is on screen may be lost: draw and present anyway
  int64_t drawnFrame_ = -1;    // logic frame last presented
  // The scene load and target size whose pictures were last prepared.
  uint64_t preparedLoads_ = 0;
  int preparedWide_ = 0, preparedHigh_ = 0;
  std::string nextScene_;
  std::shared_ptr<ArtAhead> nextAhead_;
  uint64_t aheadLoads_ = 0;
  SceneLister lister_;
  int listerParts_ = 1;
  uint64_t announcementsSeen_ = 0;
};

}  // namespace engine
