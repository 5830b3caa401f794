#include "platform/frontend/sdl_frontend.h"
#include "platform/frontend/window_fit.h"

#include "platform/frontend/text_focus.h"
#include "platform/game.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/resume_screen.h"

namespace engine {

SdlFrontend::SdlFrontend(FrontendDef def)
    : def_(std::move(def)), headless_(def_.headless), input_(std::move(def_.controls)) {}

std::unique_ptr<SdlFrontend> SdlFrontend::open(FrontendDef def, std::string& error, const Game* first) {
  std::unique_ptr<SdlFrontend> f(new SdlFrontend(std::move(def)));
  std::shared_ptr<ArtAhead> ahead;
  if (first && !f->headless_) {
    Canvas screen = f->input_.canvas();
    screen.setScreen(f->def_.width, f->def_.height);
    ahead = std::make_shared<ArtAhead>(*first->services().ahead, f->def_.assets,
                                       Renderer::artToPrepare(*first, screen, f->def_.assets));
  }
  bool ok = f->headless_ ? f->openSurface(error) : f->openWindow(error, ahead.get());
  if (!ok) return nullptr;
  f->renderer_ = std::make_unique<Renderer>(f->sdl_, f->def_.assets);
  f->renderer_->textures().useAhead(std::move(ahead));
  f->syncScreenSize();
  return f;
}

SdlFrontend::~SdlFrontend() {
  renderer_.reset();  // its textures belong to the SDL renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (!headless_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool SdlFrontend::openSurface(std::string& error) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, def_.width, def_.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) error = std::string("offscreen renderer: ") + SDL_GetError();
  return sdl_ != nullptr;
}

bool SdlFrontend::openWindow(std::string& error, ArtAhead* ahead) {
  // A touch must not also arrive as a mouse click (a double press), nor the
  // mouse as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("video: ") + SDL_GetError();
    return false;
  }
  // The first size shrinks, keeping its shape, to fit inside the display it
  // opens on (a portrait phone-sized display, a small laptop screen).
  SDL_Rect usable{0, 0, 0, 0};
  WindowSize size{def_.width, def_.height};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) size = fitInside(size, {usable.w, usable.h});
  window_ = SDL_CreateWindow(def_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("window: ") + SDL_GetError();
    return false;
  }
  if (ahead) ahead->useWindowFormat(SDL_GetWindowPixelFormat(window_));
  // Batched even when a render driver is named (SDL batches by default only
  // when it picks the driver itself): draws are queued and sent together.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_) {
    error = std::string("renderer: ") + SDL_GetError();
    return false;
  }
  SDL_DisableScreenSaver();
  SDL_StopTextInput();  // on until a field takes the focus
  return true;
}

void SdlFrontend::syncScreenSize() {
  int pw = def_.width, ph = def_.height, ww = def_.width, wh = def_.height;
  SDL_GetRendererOutputSize(sdl_, &pw, &ph);
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  if (pw <= 0 || ph <= 0) return;  // minimised
  if (pw != input_.canvas().pixelsWide() || ph != input_.canvas().pixelsHigh()) dirty_ = redraw_ = true;
  input_.canvas().setScreen(pw, ph);
  input_.setWindowSize(window_ ? ww : pw, window_ ? wh : ph);
}

bool SdlFrontend::pollEvents(Game& game) {
  if (headless_) return true;
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (!handleEvent(game, e)) return false;
  syncTextInput(game);
  return true;
}

bool SdlFrontend::handleEvent(Game& game, const SDL_Event& e) {
  dirty_ = true;
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return false;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: setBackground(game, true); return true;
    case SDL_APP_DIDENTERFOREGROUND:
      redraw_ = true;
      setBackground(game, false);
      return true;
    case SDL_APP_LOWMEMORY:
      // Everything cached is made again as it is drawn.
      renderer_->releaseTextures();
      redraw_ = true;
      return true;
    case SDL_RENDER_TARGETS_RESET: redraw_ = true; return true;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture is lost: the scene's pictures are made again before
      // the next frame is drawn.
      renderer_->releaseTextures();
      preparedLoads_ = ~uint64_t{0};
      redraw_ = true;
      return true;
    case SDL_WINDOWEVENT:
      redraw_ = true;  // shown, exposed, resized, restored: what is on screen may be gone
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setBackground(game, true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setBackground(game, false);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncScreenSize();
      return true;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11) {
        if (!e.key.repeat) toggleFullscreen();
        return true;
      }
      break;
    default: break;
  }
  input_.handle(game, e);
  return true;
}

// Only a pause made here is undone here: a game that paused itself stays paused.
void SdlFrontend::setBackground(Game& game, bool background) {
  if (background == inBackground_) return;
  inBackground_ = background;
  if (background && game.paused()) {
    inBackground_ = false;
    return;
  }
  game.setPaused(background);  // pausing also lets go of every held pointer
  if (background)
    input_.reset();
  else
    showResumeScreens(game);  // play waits behind them for a press
}

void SdlFrontend::toggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  syncScreenSize();
}

// The on-screen keyboard and IME follow the focused input field.
void SdlFrontend::syncTextInput(Game& game) {
  bool want = focusedInput(game) != nullptr;
  if (want == textInputOn_) return;
  textInputOn_ = want;
  want ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlFrontend::present(Game& game) {
  if (headless_) return;
  syncScreenSize();
  if (!dirty_ && game.framesRun() == drawnFrame_) return;
  prepareScene(game);
  // A frame the same as the one on screen is neither drawn nor presented:
  // a still menu costs next to nothing between its frames.
  if (renderer_->draw(game, input_.canvas(), redraw_)) SDL_RenderPresent(sdl_);
  drawnFrame_ = game.framesRun();
  dirty_ = redraw_ = false;
}

void SdlFrontend::prepareAhead(Game& game, std::string scene, std::shared_ptr<ArtAhead> ahead) {
  nextScene_ = std::move(scene);
  nextAhead_ = std::move(ahead);
  aheadLoads_ = game.scenes().loads();
}

// A newly built scene, or a new window size, has its pictures rasterised
// before its first frame is drawn.
void SdlFrontend::prepareScene(Game& game) {
  const Canvas& canvas = input_.canvas();
  if (lister_ && game.scenes().announcements() != announcementsSeen_) {
    announcementsSeen_ = game.scenes().announcements();
    const std::string& next = game.scenes().announced();
    std::vector<ArtSize> art = lister_(game, next, canvas);
    if (!art.empty())
      prepareAhead(game, next, std::make_shared<ArtAhead>(*game.services().ahead, def_.assets, std::move(art), listerParts_));
  }
  if (game.scenes().loads() == preparedLoads_ && canvas.pixelsWide() == preparedWide_ &&
      canvas.pixelsHigh() == preparedHigh_)
    return;
  // Kept through the scene shown when it was started, taken by the next.
  if (nextAhead_ && game.scenes().loads() != aheadLoads_) {
    if (game.scenes().current() == nextScene_) renderer_->textures().useAhead(nextAhead_);
    nextAhead_.reset();
  }
  renderer_->prepare(game, canvas);
  preparedLoads_ = game.scenes().loads();
  preparedWide_ = canvas.pixelsWide();
  preparedHigh_ = canvas.pixelsHigh();
}

bool SdlFrontend::screenshot(Game& game, const std::string& pngPath) {
  syncScreenSize();
  prepareScene(game);
  dirty_ = redraw_ = true;  // the back buffer now holds the shot, not a presented frame
  return renderer_->screenshot(game, input_.canvas(), pngPath);
}

}  // namespace engine
