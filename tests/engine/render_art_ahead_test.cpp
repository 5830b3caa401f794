// Pictures rasterised ahead, before the renderer exists: what a scene's
// preparation will ask for is listed without a renderer, rasterised on a
// worker, and taken by the texture cache instead of rasterising again.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/render/art_ahead.h"
#include "platform/render/svg_raster.h"
#include "platform/render/texture_cache.h"
#include "render_test_support.h"
#include "support/source_assets.h"
#include "support/worker_threads.h"

using namespace render_test;

namespace {
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<size_t>(a->w) * a->format->BytesPerPixel) != 0)
      return false;
  return true;
}
}  // namespace

TEST(RenderArtAhead, GivesEachAskedPictureOnceAsRasterisedThere) {
  const std::string red = fixture("red_square.svg"), blue = fixture("blue_square.svg");
  engine::ArtAhead ahead(zubly::test::workerThreads(), zubly::test::sourceAssets(),
                         {{red, 40, 24}, {blue, 16, 16}, {red, 40, 24}, {fixture("no_such.svg"), 8, 8}});
  SDL_Surface* taken = ahead.take(red, 40, 24);
  ASSERT_NE(taken, nullptr);
  SDL_Surface* here = engine::rasteriseSvg(*zubly::test::sourceAssets().read(red), 40, 24);
  ASSERT_NE(here, nullptr);
  EXPECT_TRUE(samePixels(taken, here));
  SDL_FreeSurface(here);
  SDL_FreeSurface(taken);
  struct Case {
    std::string path;
    int w, h;
  };
  for (const Case& c : {Case{red, 40, 24},  // taken already (asked twice, made once)
                        Case{red, 16, 16},  // not at that size
                        Case{fixture("no_such.svg"), 8, 8}})
    EXPECT_EQ(ahead.take(c.path, c.w, c.h), nullptr) << c.path << " " << c.w << "x" << c.h;
  // The one never taken is freed with the ArtAhead.
}

// Split over several pieces of work (threads here), each picture is still
// given once, from whichever piece rasterised it, at the size asked.
TEST(RenderArtAhead, SplitOverSeveralPiecesGivesEachPictureOnce) {
  const std::string red = fixture("red_square.svg"), blue = fixture("blue_square.svg");
  std::vector<engine::ArtSize> asked;
  for (int s = 4; s <= 40; s += 4) asked.push_back({s % 8 ? red : blue, s, s + 2});
  asked.push_back({red, 4, 6});  // asked twice
  engine::ArtAhead ahead(zubly::test::workerThreads(), zubly::test::sourceAssets(), asked, 3);
  for (size_t i = 0; i + 1 < asked.size(); ++i) {
    const engine::ArtSize& a = asked[i];
    SDL_Surface* taken = ahead.take(a.path, a.w, a.h);
    ASSERT_NE(taken, nullptr) << a.path << " " << a.w;
    SDL_Surface* here = engine::rasteriseSvg(*zubly::test::sourceAssets().read(a.path), a.w, a.h);
    ASSERT_NE(here, nullptr);
    EXPECT_TRUE(samePixels(taken, here)) << a.path << " " << a.w;
    SDL_FreeSurface(here);
    SDL_FreeSurface(taken);
    EXPECT_EQ(ahead.take(a.path, a.w, a.h), nullptr);
  }
  EXPECT_EQ(ahead.take(red, 40, 24), nullptr);  // never asked
}

// Given the window's format, the worker keeps the opaque pictures in it, as
// the texture cache would, and leaves those with transparent pixels alone.
TEST(RenderArtAhead, OpaquePicturesComeInTheWindowsFormat) {
  const std::string red = fixture("red_square.svg"), half = fixture("left_half_green.svg");
  engine::ArtAhead ahead(zubly::test::workerThreads(), zubly::test::sourceAssets(), {{red, 32, 32}, {half, 32, 32}});
  ahead.useWindowFormat(SDL_PIXELFORMAT_RGB888);
  struct Case {
    std::string path;
    bool opaque;
  };
  for (const Case& c : {Case{red, true}, Case{half, false}}) {
    SDL_Surface* taken = ahead.take(c.path, 32, 32);
    ASSERT_NE(taken, nullptr) << c.path;
    SDL_Surface* here = engine::rasteriseSvg(*zubly::test::sourceAssets().read(c.path), 32, 32);
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(engine::fullyOpaque(here), c.opaque) << c.path;
    if (c.opaque) here = engine::inFormat(here, SDL_PIXELFORMAT_RGB888);
    EXPECT_EQ(taken->format->format, c.opaque ? Uint32{SDL_PIXELFORMAT_RGB888} : here->format->format) << c.path;
    EXPECT_TRUE(samePixels(taken, here)) << c.path;
    SDL_FreeSurface(here);
    SDL_FreeSurface(taken);
  }
}

TEST(RenderArtAhead, ACacheWithoutARendererListsThePicturesAskedAndMakesNone) {
  engine::TextureCache listing(nullptr, zubly::test::sourceAssets());
  const std::string red = fixture("red_square.svg");
  EXPECT_EQ(listing.art(red, 38, 39), nullptr);
  EXPECT_EQ(listing.flash(red, 38, 39), nullptr);  // the white look is made from the texture's own picture
  EXPECT_EQ(listing.shape("dot", "<svg/>", 8, 8), nullptr);
  EXPECT_EQ(listing.art(fixture("blue_square.svg"), 300, 5), nullptr);
  ASSERT_EQ(listing.asked().size(), 2u);
  EXPECT_EQ(listing.asked()[0].path, red);
  EXPECT_EQ(listing.asked()[0].w, 40);  // bucketed, as the texture would be made
  EXPECT_EQ(listing.asked()[0].h, 40);
  EXPECT_EQ(listing.asked()[1].w, 304);
  EXPECT_EQ(listing.asked()[1].h, 8);
  EXPECT_EQ(listing.textureCount(), 0u);
  EXPECT_EQ(listing.rasterisations(), 0);
}

// What is listed before the renderer exists is what its preparation needs:
// preparing with those pictures rasterises nothing more, and draws the same.
TEST(RenderArtAhead, PreparingWithTheListedPicturesRasterisesNothingAndDrawsTheSame) {
  engine::Game game;
  game.log().setEcho(false);
  addCamera(game, 4.7f);
  addSprite(game, "red_square.svg", {0, 0, 0}, {6, 3});
  engine::Object& panel = game.create("panel");
  panel.add<engine::UiRect>(engine::Vec2{300, 200});
  panel.add<engine::Sprite>(fixture("blue_square.svg"), engine::Vec2{300, 200});
  panel.setActive(false);

  Target plain(640, 360), ahead(640, 360);
  ASSERT_TRUE(plain.ok() && ahead.ok());
  std::vector<engine::ArtSize> listed = engine::Renderer::artToPrepare(game, ahead.canvas(), zubly::test::sourceAssets());
  EXPECT_EQ(listed.size(), 2u);  // the hidden panel's picture too
  ahead.renderer().textures().useAhead(
      std::make_shared<engine::ArtAhead>(zubly::test::workerThreads(), zubly::test::sourceAssets(), listed));
  ahead.renderer().prepare(game, ahead.canvas());
  plain.renderer().prepare(game, plain.canvas());
  EXPECT_EQ(ahead.renderer().textures().rasterisations(), 0);
  EXPECT_EQ(ahead.renderer().textures().textureCount(), plain.renderer().textures().textureCount());
  panel.setActive(true);
  ahead.draw(game);
  plain.draw(game);
  EXPECT_GT(ahead.paintedIn(0, 0, 640, 360), 0);
  for (int y = 0; y < 360; y += 7)
    for (int x = 0; x < 640; x += 7) {
      Rgb a = ahead.pixel(x, y), p = plain.pixel(x, y);
      ASSERT_TRUE(a.r == p.r && a.g == p.g && a.b == p.b) << x << "," << y << ": " << a << " vs " << p;
    }
}
