// Pictures rasterised when a scene is built: every object's, hidden ones
// too, at the size it will be drawn; world pictures for the camera's closest
// view, so zooming out and back never rasterises again.
#include <gtest/gtest.h>

#include <vector>

#include "arena/starthero.h"
#include "fighters/hero.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/services/desktop_services.h"
#include "platform/ui/canvas.h"
#include "render_test_support.h"
#include "scenes/scene_list.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"
#include "support/source_assets.h"
#include "support/temp_folder.h"

using namespace render_test;

TEST(RenderPrepare, ZoomingAndShowingPanelsRasteriseNothingNew) {
  struct Case {
    const char* name;
    float rasterViewSize;
    bool rasterisesWhileZooming;
  };
  for (Case c : {Case{"closest view given", 3, false}, Case{"no closest view", 0, true}}) {
    SCOPED_TRACE(c.name);
    Target target(640, 360);
    ASSERT_TRUE(target.ok());
    engine::Game game;
    game.log().setEcho(false);
    engine::Object& cam = addCamera(game, 4.7f);
    cam.get<engine::Camera>()->rasterViewSize = c.rasterViewSize;
    addSprite(game, "red_square.svg", {0, 0, 0}, {6, 3});
    engine::Object& panel = game.create("panel");
    panel.add<engine::UiRect>(engine::Vec2{300, 200});
    panel.add<engine::Sprite>(fixture("blue_square.svg"), engine::Vec2{300, 200});
    panel.setActive(false);

    target.renderer().prepare(game, target.canvas());
    const int64_t prepared = target.renderer().textures().rasterisations();
    EXPECT_EQ(prepared, 2);                                // the hidden panel's picture too
    for (float view = 4.7f; view > 3.0f; view -= 0.05f) {  // the battle camera draws in
      cam.get<engine::Camera>()->viewSize = view;
      target.draw(game);
    }
    panel.setActive(true);
    target.draw(game);
    EXPECT_EQ(target.renderer().textures().rasterisations() > prepared, c.rasterisesWhileZooming);
    EXPECT_GT(target.paintedIn(0, 0, 640, 360), 0);
  }
}

// Preparing the next scene frees the pictures the last one used alone.
TEST(RenderPrepare, TheNextScenesPreparationFreesTheLastOnesPictures) {
  Target target(320, 180);
  ASSERT_TRUE(target.ok());
  engine::Game game;
  game.log().setEcho(false);
  game.scenes().add("a", [](engine::Game& g) {
    addCamera(g);
    addSprite(g, "red_square.svg", {0, 0, 0});
  });
  game.scenes().add("b", [](engine::Game& g) {
    addCamera(g);
    addSprite(g, "blue_square.svg", {0, 0, 0});
  });
  game.loadSceneNow("a");
  target.renderer().prepare(game, target.canvas());
  target.draw(game);
  game.loadSceneNow("b");
  target.renderer().prepare(game, target.canvas());
  EXPECT_EQ(target.renderer().textures().textureCount(), 1u);
}

namespace {

// The game's own assets and a throwaway data folder, for the real map1.
engine::Services map1Services(const zubly::test::TempFolder& folder) {
  engine::Services s;
  s.assets = zubly::test::sourceAssets();
  s.dataFolder = std::make_shared<engine::FixedDataFolder>(folder.path());
  return s;
}

}  // namespace

// The battle camera rasterises for a view no wider than any it takes.
TEST(RenderPrepare, TheBattleCamerasClosestViewIsTheClosestAnyoneZoomsTo) {
  zubly::test::TempFolder folder{"zubly-prepare"};
  engine::Game game(map1Services(folder), 3);
  game.log().setEcho(false);
  zubly::registerScenes(game);
  game.loadSceneNow("map1");
  engine::Object* cam = game.findWithTag(zubly::tags::kMainCamera);
  ASSERT_NE(cam, nullptr);
  const float closest = cam->get<engine::Camera>()->rasterViewSize;
  EXPECT_GT(closest, 0);
  for (float view : {zubly::hero::kZoomNormal, zubly::hero::kZoomStar, zubly::hero::kZoomJump, zubly::hero::kZoomDead,
                     zubly::starthero::kViewSize, zubly::tuning::kStartViewSize})
    EXPECT_LE(closest, view);
}

namespace {

std::vector<Uint32> pixelsOf(Target& target) {
  std::vector<Uint32> px(static_cast<size_t>(target.width()) * target.height());
  SDL_RenderReadPixels(target.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), target.width() * 4);
  return px;
}

}  // namespace

// Textures let go of (the device short of memory, or lost) are made again
// by the next frame: the same picture, art and text.
TEST(RenderPrepare, ReleasedTexturesComeBackAsTheSamePicture) {
  zubly::test::TempFolder folder{"zubly-release"};
  engine::Game game(map1Services(folder), 3);
  game.log().setEcho(false);
  zubly::registerScenes(game);
  game.loadSceneNow("map1");
  game.frames(10);
  Target target(640, 360);
  ASSERT_TRUE(target.ok());
  engine::Renderer& renderer = target.renderer();
  renderer.prepare(game, target.canvas());
  target.draw(game);
  const std::vector<Uint32> before = pixelsOf(target);
  ASSERT_GT(renderer.textures().textureCount(), 0u);
  ASSERT_GT(renderer.text().textureCount(), 0u);
  const int64_t rasterised = renderer.textures().rasterisations();

  renderer.releaseTextures();
  EXPECT_EQ(renderer.textures().textureCount(), 0u);
  EXPECT_EQ(renderer.text().textureCount(), 0u);
  EXPECT_EQ(renderer.textures().bytes(), 0u);
  SDL_SetRenderDrawColor(target.sdl(), 0, 0, 0, 255);
  SDL_RenderClear(target.sdl());  // nothing left over from the frame before
  EXPECT_TRUE(renderer.draw(game, target.canvas())) << "a frame of freed textures is drawn again";
  EXPECT_GT(renderer.textures().rasterisations(), rasterised);
  EXPECT_GT(renderer.text().textureCount(), 0u);
  EXPECT_TRUE(pixelsOf(target) == before) << "the picture drawn again differs";
}
