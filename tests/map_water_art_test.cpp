// Every map's water as a player sees it: the real water piece with the map's
// own art, drawn over a joint of two of its tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/tiled/tiled_map.h"
#include "render_test_support.h"
#include "scenes/map_art.h"
#include "scenes/map_scene.h"
#include "scenes/prefabs/arena_prefabs.h"
#include "state/tuning_list.h"
#include "support/source_assets.h"

using render_test::Target;

namespace {

class WaterArt : public ::testing::TestWithParam<std::string> {};

// The row of the first painted pixel from the top of column `x`; the
// target's height when the whole column shows the background (a gap).
int surfaceRow(Target& t, int x) {
  for (int y = 0; y < t.height(); ++y)
    if (!render_test::near(t.pixel(x, y), render_test::background(), 6)) return y;
  return t.height();
}

}  // namespace

// The wave's outline runs on across a joint of tiles as smoothly as within
// a tile: no step where one tile meets the next, and no gap of background.
TEST_P(WaterArt, TheSurfaceRunsOnUnbrokenAcrossTileJoints) {
  engine::Log log;
  const engine::TiledMap map = engine::loadTiledMap(zubly::test::sourceAssets(), zubly::mapPath(GetParam()), GetParam());
  const zubly::MapArt art = zubly::mapArtOf(map, log);

  engine::Game game;
  game.log().setEcho(false);
  // Four tiles 4 m wide (1 m high water), with a joint at x = 0.
  constexpr float kHeight = 1;
  zubly::makeWater(game, {{0, 0}, {4 * zubly::tuning::kWaterTileWidth * kHeight, kHeight}, "water", "wide"}, art);
  // 157.3 pixels a metre: neither the tiles nor their edges fall on whole
  // pixels. The view holds the whole tile left of the joint at x = 0 and the
  // start of the next; the wave (about a fifth of the way down the tile)
  // runs through the middle rows.
  constexpr float kPixelsPerMetre = 157.3f;
  Target target(720, 360);
  ASSERT_TRUE(target.ok());
  engine::Object& cam = render_test::addCamera(game, 180 / kPixelsPerMetre);
  for (float joint : {660.05f, 660.35f, 660.65f, 660.95f}) {  // pixel column of the joint
    SCOPED_TRACE(joint);
    cam.setPosition({(360 - joint) / kPixelsPerMetre, kHeight / 2 - 0.19f, -10});
    target.draw(game);
    const int at = static_cast<int>(joint);
    // 12 columns either side: near its edges each map's water art holds
    // nothing but the wave (its foam, floes and pads lie further in).
    std::vector<int> rows;
    for (int x = at - 12; x <= at + 12; ++x) rows.push_back(surfaceRow(target, x));
    ASSERT_LT(std::max(rows.front(), rows.back()), target.height()) << "no water on either side of the joint";
    for (size_t i = 1; i < rows.size(); ++i)
      EXPECT_LE(std::abs(rows[i] - rows[i - 1]), 1)
          << "a step of " << rows[i] - rows[i - 1] << " pixels at column " << at - 12 + static_cast<int>(i);
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, WaterArt, ::testing::ValuesIn(zubly::existingMaps(zubly::test::sourceAssets())),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
