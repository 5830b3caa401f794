// The front end over SDL's offscreen video driver: events pushed into SDL's
// queue travel the whole way to the game, as they do from a real window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/controls.h"
#include "platform/frontend/sdl_frontend.h"
#include "platform/frontend/window_fit.h"
#include "platform/game.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/scene_hold.h"
#include "platform/ui/canvas.h"
#include "platform/ui/resume_screen.h"
#include "platform/ui/widgets.h"
#include "render_test_support.h"
#include "support/source_assets.h"

namespace {

class PressProbe : public engine::Behaviour {
 public:
  int downs = 0, ups = 0, cancels = 0;
  void onPointerDown() override { ++downs; }
  void onPointerUp() override { ++ups; }
  void onPointerCancel() override { ++cancels; }
};

// Sets the offscreen driver only if the environment names none, because the last argument of
// setenv is 0. It must run before the front end opens, as SDL picks its video driver when video
// starts. On failure it returns null, so each caller asserts on the result before using it.
std::unique_ptr<engine::SdlFrontend> openWindow() {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto f = engine::SdlFrontend::open({.assets = zubly::test::sourceAssets(), .controls = zubly::gameControls()}, error);
  EXPECT_NE(f, nullptr) << error;
  return f;
}

// The event starts zeroed and fill sets only the fields that matter. SDL copies it into its queue,
// so the local variable may go away, but nothing happens until pollEvents takes it out.
void push(Uint32 type, auto&& fill) {
  SDL_Event e{};
  e.type = type;
  fill(e);
  SDL_PushEvent(&e);
}

void pushWindowEvent(Uint8 what) {
  push(SDL_WINDOWEVENT, [&](SDL_Event& e) { e.window.event = what; });
}

// Only the key code is set. The repeat field stays 0, so each event counts as a fresh press and
// not as auto-repeat.
void pushKey(Uint32 type, SDL_Keycode key) {
  push(type, [&](SDL_Event& e) { e.key.keysym.sym = key; });
}

}  // namespace

TEST(Frontend, WindowEventsReachTheButtonsAndFocusLossPauses) {
  auto frontend = openWindow();
  ASSERT_NE(frontend, nullptr);
  EXPECT_FALSE(frontend->unpaced());
  engine::Game game;
  game.log().setEcho(false);
  engine::Object& o = game.create("btnright");
  o.add<engine::UiRect>(engine::Vec2{100, 100}, engine::Anchor::BottomRight).layer = 1;
  o.setPosition({-100, 100, 0});
  PressProbe& right = o.add<PressProbe>();

  // A click at the button's place: 100 units in from the bottom right corner.
  push(SDL_MOUSEBUTTONDOWN, [](SDL_Event& e) {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 1280 - 100;
    e.button.y = 720 - 100;
  });
  pushKey(SDL_KEYDOWN, SDLK_d);
  ASSERT_TRUE(frontend->pollEvents(game));
  EXPECT_EQ(right.downs, 1) << "the mouse and the D key hold the button as one press";

  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_TRUE(frontend->pollEvents(game));
  EXPECT_TRUE(game.paused());
  EXPECT_EQ(right.cancels, 1) << "the pause lets go of everything held, doing nothing";
  EXPECT_EQ(right.ups, 0);

  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  pushKey(SDL_KEYUP, SDLK_d);  // the key came up while away
  pushKey(SDL_KEYDOWN, SDLK_d);
  ASSERT_TRUE(frontend->pollEvents(game));
  EXPECT_FALSE(game.paused());
  EXPECT_EQ(right.downs, 2) << "a key held across the pause presses again after it";

  push(SDL_APP_DIDENTERBACKGROUND, [](SDL_Event&) {});
  ASSERT_TRUE(frontend->pollEvents(game));
  EXPECT_TRUE(game.paused());
  push(SDL_APP_DIDENTERFOREGROUND, [](SDL_Event&) {});
  ASSERT_TRUE(frontend->pollEvents(game));
  EXPECT_FALSE(game.paused());

  push(SDL_QUIT, [](SDL_Event&) {});
  EXPECT_FALSE(frontend->pollEvents(game));
}

TEST(Frontend, F11TogglesFullscreenAndTheCanvasFollowsTheWindow) {
  auto frontend = openWindow();
  ASSERT_NE(frontend, nullptr);
  engine::Game game;
  game.log().setEcho(false);
  const engine::Canvas& canvas = frontend->input().canvas();
  // The window opened at 1280 x 720, shrunk to fit inside the display.
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  const engine::WindowSize first = engine::fitInside({1280, 720}, {usable.w, usable.h});
  EXPECT_EQ(canvas.pixelsWide(), first.w);
  EXPECT_EQ(canvas.pixelsHigh(), first.h);
  EXPECT_LE(first.w, usable.w);

  SDL_SetWindowSize(frontend->window(), 960, 720);
  pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  ASSERT_TRUE(frontend->pollEvents(game));
  frontend->present(game);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(SDL_GetRenderer(frontend->window()), &w, &h);
  ASSERT_EQ(w, 960);
  ASSERT_EQ(h, 720);
  EXPECT_EQ(canvas.pixelsWide(), 960);
  EXPECT_EQ(canvas.pixelsHigh(), 720);
  EXPECT_FLOAT_EQ(canvas.width(), 960.0f) << "a 4:3 window gives a 960-unit canvas";

  pushKey(SDL_KEYDOWN, SDLK_F11);
  ASSERT_TRUE(frontend->pollEvents(game));
  EXPECT_NE(SDL_GetWindowFlags(frontend->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  pushKey(SDL_KEYDOWN, SDLK_F11);
  ASSERT_TRUE(frontend->pollEvents(game));
  EXPECT_EQ(SDL_GetWindowFlags(frontend->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

TEST(Frontend, AGameThatPausedItselfStaysPausedAfterFocusReturns) {
  auto frontend = openWindow();
  ASSERT_NE(frontend, nullptr);
  engine::Game game;
  game.setPaused(true);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  // Both focus events are handled in this one poll. The return of focus may end only a pause that
  // the loss of focus began, and this game was paused before.
  ASSERT_TRUE(frontend->pollEvents(game));
  EXPECT_TRUE(game.paused());
}

TEST(Frontend, HeadlessFrontEndIsUnpacedAndTakesScreenshots) {
  std::string error;
  auto frontend = engine::SdlFrontend::open({.headless = true, .assets = zubly::test::sourceAssets()}, error);
  ASSERT_NE(frontend, nullptr) << error;
  EXPECT_TRUE(frontend->unpaced());
  // SDL keeps this state for the whole process, so the check also relies on windows opened by
  // earlier tests having shut video down.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "headless never starts video";
  engine::Game game;
  EXPECT_TRUE(frontend->pollEvents(game));
  // The folder does not exist, so the file cannot be written, and the failure must come back as
  // false.
  EXPECT_FALSE(frontend->screenshot(game, "/nonexistent-folder/shot.png"));
}

// Back from the background, the game shows its resume screens and holds the
// scene behind them until the next press, which goes nowhere else: a key
// (bound or not), a touch or a click.
TEST(Frontend, BackInFrontTheGameWaitsBehindItsResumeScreenForAPress) {
  auto frontend = openWindow();
  ASSERT_NE(frontend, nullptr);
  engine::Game game;
  game.log().setEcho(false);
  engine::Object& screen = game.create("paused");
  screen.add<engine::UiRect>(engine::Vec2{2000, 1000});
  screen.add<engine::SceneHold>();
  screen.add<engine::ResumeScreen>();
  game.putInOverlay(screen);
  screen.setActive(false);
  engine::Object& o = game.create("btnright");
  o.add<engine::UiRect>(engine::Vec2{100, 100}, engine::Anchor::BottomRight).layer = 1;
  o.setPosition({-100, 100, 0});
  PressProbe& right = o.add<PressProbe>();
  game.frames(3);

  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(frontend->pollEvents(game));
    EXPECT_TRUE(game.paused());
    EXPECT_FALSE(screen.shown());
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(frontend->pollEvents(game));
    EXPECT_FALSE(game.paused());
    EXPECT_TRUE(screen.shown());
    const double t = game.time();
    game.frames(30);
    EXPECT_EQ(game.time(), t) << "the scene's clock stands still";
    if (how == 0) pushKey(SDL_KEYDOWN, SDLK_F1);  // a key bound to nothing
    if (how == 1) pushKey(SDL_KEYDOWN, SDLK_d);   // the right button's own key
    if (how == 2)
      push(SDL_MOUSEBUTTONDOWN, [](SDL_Event& e) {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 1280 - 100;
        e.button.y = 720 - 100;
      });
    ASSERT_TRUE(frontend->pollEvents(game));
    EXPECT_FALSE(screen.shown());
    // A click only takes the screen away; a key goes on to press its button.
    EXPECT_EQ(right.downs, how == 1 ? 1 : 0);
    right.downs = 0;
    game.frame();
    EXPECT_GT(game.time(), t);
    pushKey(SDL_KEYUP, SDLK_d);
    push(SDL_MOUSEBUTTONUP, [](SDL_Event& e) { e.button.button = SDL_BUTTON_LEFT; });
    ASSERT_TRUE(frontend->pollEvents(game));
  }
}

// Short of memory, the app lets go of every cached texture; a lost device
// has lost them all. Either way the next frame makes what it draws again;
// after a lost device the scene's hidden pictures are made again too. A
// reset of render targets loses none of them: the cache holds no targets.
TEST(Frontend, LowMemoryAndALostDeviceFreeTheTexturesThatTheNextFrameMakesAgain) {
  struct Case {
    Uint32 event;
    // Of the two textures, the shown one returns after low memory (0, then 1) and both return
    // after a lost device (0, then 2).
    size_t heldAfterEvent, heldAfterNextFrame;
  };
  for (Case c :
       {Case{SDL_APP_LOWMEMORY, 0, 1}, Case{SDL_RENDER_DEVICE_RESET, 0, 2}, Case{SDL_RENDER_TARGETS_RESET, 2, 2}}) {
    SCOPED_TRACE(c.event);
    auto frontend = openWindow();
    ASSERT_NE(frontend, nullptr);
    engine::Game game;
    game.log().setEcho(false);
    render_test::addCamera(game);
    render_test::addSprite(game, "red_square.svg", {0, 0, 0});
    // Hidden, this sprite is not drawn, yet its texture is among the 2 counted below. It is what
    // tells the low memory case from the lost device case.
    render_test::addSprite(game, "blue_square.svg", {3, 0, 0}).setActive(false);
    game.frame();
    frontend->present(game);
    engine::TextureCache& textures = frontend->renderer().textures();
    ASSERT_EQ(textures.textureCount(), 2u) << "the shown picture and the hidden one";
    push(c.event, [](SDL_Event&) {});
    ASSERT_TRUE(frontend->pollEvents(game));
    EXPECT_EQ(textures.textureCount(), c.heldAfterEvent);
    // The event only empties the cache. The textures come back with this frame and its drawing, so
    // the count before them and the count after are checked apart.
    game.frame();
    frontend->present(game);
    EXPECT_EQ(textures.textureCount(), c.heldAfterNextFrame);
  }
}
