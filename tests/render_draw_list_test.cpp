// A frame's draw list starts at the last copy that paints over the whole
// target without blending; what it hides is never handed to SDL, and the
// picture is the one the whole list draws.
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/render/texture_cache.h"
#include "render_test_support.h"

using namespace render_test;
using engine::DrawList;

namespace {
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kGrey{90, 90, 90, 255};
constexpr SDL_Rect kBox{10, 10, 20, 20};
}  // namespace

TEST(RenderDrawList, DrawingStartsAtTheLastCopyOverTheWholeTarget) {
  constexpr int kW = 320, kH = 180;
  const SDL_FRect cover{-4, -3, kW + 8, kH + 6};
  auto* texture = reinterpret_cast<SDL_Texture*>(0x10);  // only compared, never drawn
  struct Case {
    const char* what;
    std::function<void(DrawList&)> build;
    size_t first;
  };
  const Case cases[] = {
      {"no cover", [](DrawList& l) { l.clearTo(kGrey), l.fill(kBox, kWhite); }, 0},
      {"an unblended copy over all",
       [&](DrawList& l) {
         l.clearTo(kGrey), l.fill(kBox, kWhite);
         l.copy(texture, cover, 0, SDL_FLIP_NONE, kWhite, SDL_BLENDMODE_NONE);
         l.fill(kBox, kWhite);
       },
       2},
      {"the last of two covers",
       [&](DrawList& l) {
         l.clearTo(kGrey);
         l.copy(texture, cover, 0, SDL_FLIP_NONE, kWhite, SDL_BLENDMODE_NONE);
         l.copy(texture, cover, 0, SDL_FLIP_HORIZONTAL, kWhite, SDL_BLENDMODE_NONE);
       },
       2},
      {"blended",
       [&](DrawList& l) { l.clearTo(kGrey), l.copy(texture, cover, 0, SDL_FLIP_NONE, kWhite, SDL_BLENDMODE_BLEND); }, 0},
      {"turned",
       [&](DrawList& l) { l.clearTo(kGrey), l.copy(texture, cover, 5, SDL_FLIP_NONE, kWhite, SDL_BLENDMODE_NONE); }, 0},
      {"clipped",
       [&](DrawList& l) {
         l.clearTo(kGrey), l.clip(&kBox);
         l.copy(texture, cover, 0, SDL_FLIP_NONE, kWhite, SDL_BLENDMODE_NONE);
       },
       0},
      {"clipped, then no longer",
       [&](DrawList& l) {
         l.clearTo(kGrey), l.clip(&kBox), l.clip(nullptr);
         l.copy(texture, cover, 0, SDL_FLIP_NONE, kWhite, SDL_BLENDMODE_NONE);
       },
       3},
      // Flush with the edges is not enough: SDL may round a side inwards.
      {"exactly the target",
       [&](DrawList& l) {
         l.clearTo(kGrey), l.copy(texture, {0, 0, kW, kH}, 0, SDL_FLIP_NONE, kWhite, SDL_BLENDMODE_NONE);
       },
       0},
      {"a pixel short on the right",
       [&](DrawList& l) {
         l.clearTo(kGrey), l.copy(texture, {-4, -3, kW + 3, kH + 6}, 0, SDL_FLIP_NONE, kWhite, SDL_BLENDMODE_NONE);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList list;
    c.build(list);
    EXPECT_EQ(list.firstShown(kW, kH), c.first);
  }
}

// Submitted, the covered clear and fill leave no trace, and the cover and
// what follows it are drawn as the whole list draws them.
TEST(RenderDrawList, ACoveredStartDrawsTheSamePicture) {
  Target target(64, 48);
  ASSERT_TRUE(target.ok());
  engine::TextureCache cache(target.sdl(), zubly::test::sourceAssets());
  SDL_Texture* red = cache.art(fixture("red_square.svg"), 32, 32);
  ASSERT_NE(red, nullptr);
  DrawList list;
  list.clearTo(kGrey);
  list.fill({0, 0, 64, 48}, kWhite);
  list.copy(red, {-2, -2, 68, 52}, 0, SDL_FLIP_NONE, kWhite, SDL_BLENDMODE_NONE);
  list.fill(kBox, kWhite);
  ASSERT_EQ(list.firstShown(64, 48), 2u);
  list.submit(target.sdl());
  EXPECT_EQ(target.countNear(0, 0, 64, 48, {255, 0, 0}, 2), 64 * 48 - kBox.w * kBox.h);
  EXPECT_EQ(target.countNear(kBox.x, kBox.y, kBox.x + kBox.w, kBox.y + kBox.h, {255, 255, 255}, 0), kBox.w * kBox.h);
}
