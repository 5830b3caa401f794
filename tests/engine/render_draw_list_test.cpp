// A frame's draw list starts at the last copy that paints over the whole
// target without blending; what it hides is never handed to SDL, and the
// picture is the one the whole list draws.
#include <gtest/gtest.h>

#include "platform/render/copy_crop.h"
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

// A scaled copy that reaches past the target is cut to the texels that
// land on it, each kept where the whole copy puts it to within half a pixel.
TEST(RenderDrawList, AScaledCopyPastTheTargetIsCutToWhatShows) {
  constexpr int kW = 100, kH = 50;
  struct Case {
    const char* what;
    SDL_Rect dst;
    int texW, texH;
    std::optional<engine::CroppedCopy> cut;
  };
  const Case cases[] = {
      {"on the target", {10, 5, 40, 20}, 20, 10, engine::CroppedCopy{{0, 0, 20, 10}, {10, 5, 40, 20}}},
      // Twice the size: 25 px off the left edge are 12.5 texels, so the cut
      // runs from texel 12 to 63, half a texel (a pixel) past either side.
      {"past the left and right edges", {-25, 0, 200, 50}, 100, 25, engine::CroppedCopy{{12, 0, 51, 25}, {-1, 0, 102, 50}}},
      {"past every edge", {-50, -50, 200, 150}, 400, 300, engine::CroppedCopy{{100, 100, 200, 100}, {0, 0, 100, 50}}},
      {"a third larger, past the right and bottom",
       {60, 30, 80, 40},
       60,
       30,
       engine::CroppedCopy{{0, 0, 30, 15}, {60, 30, 40, 20}}},
      {"off the target", {kW, 0, 20, 20}, 10, 10, std::nullopt},
      {"no size", {0, 0, 0, 20}, 10, 10, std::nullopt},
  };
  auto same = [](const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto cut = engine::cropToTarget(c.dst, c.texW, c.texH, kW, kH);
    ASSERT_EQ(cut.has_value(), c.cut.has_value());
    if (!cut) continue;
    EXPECT_TRUE(same(cut->src, c.cut->src)) << cut->src.x << "," << cut->src.y << " " << cut->src.w << "x" << cut->src.h;
    EXPECT_TRUE(same(cut->dst, c.cut->dst)) << cut->dst.x << "," << cut->dst.y << " " << cut->dst.w << "x" << cut->dst.h;
  }
}

// Drawn on the software renderer, the cut copy of a half-red, half-blue
// picture scaled past both sides puts the colours' border where the whole
// copy does.
TEST(RenderDrawList, ACutCopyDrawsWhereTheWholeCopyDoes) {
  Target target(64, 48);
  ASSERT_TRUE(target.ok());
  SDL_Surface* halves = SDL_CreateRGBSurfaceWithFormat(0, 40, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(halves, nullptr);
  SDL_Rect left{0, 0, 20, 10}, right{20, 0, 20, 10};
  SDL_FillRect(halves, &left, SDL_MapRGB(halves->format, 255, 0, 0));
  SDL_FillRect(halves, &right, SDL_MapRGB(halves->format, 0, 0, 255));
  SDL_Texture* texture = SDL_CreateTextureFromSurface(target.sdl(), halves);
  SDL_FreeSurface(halves);
  ASSERT_NE(texture, nullptr);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  // Four pixels a texel from x = -48: the border lies at -48 + 20 * 4 = 32.
  DrawList list;
  list.clearTo(kGrey);
  list.copy(texture, {-48, -8, 160, 64}, 0, SDL_FLIP_NONE, kWhite, SDL_BLENDMODE_NONE);
  list.submit(target.sdl());
  EXPECT_EQ(target.countNear(0, 0, 32, 48, {255, 0, 0}, 0), 32 * 48);
  EXPECT_EQ(target.countNear(32, 0, 64, 48, {0, 0, 255}, 0), 32 * 48);
  SDL_DestroyTexture(texture);
}
