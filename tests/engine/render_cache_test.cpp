// Texture and text caches, and screenshots written as PNG files.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/log.h"
#include "platform/render/svg_raster.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "render_test_support.h"
#include "support/source_assets.h"

using namespace render_test;
using engine::TextureCache;

namespace {
int widthOf(SDL_Texture* t) {
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  return w;
}
}  // namespace

TEST(RenderCache, BucketsRoundUpToAFewPixels) {
  struct Case {
    int wanted, bucket;
  };
  for (Case c : {Case{0, 0},
                 {-5, 0},
                 {1, 4},
                 {4, 4},
                 {5, 8},
                 {127, 128},
                 {128, 128},
                 {129, 132},
                 {300, 304},
                 {1000, 1008},
                 {2048, 2048},
                 {100000, TextureCache::kMaxPixels}})
    EXPECT_EQ(TextureCache::bucket(c.wanted), c.bucket) << c.wanted;
  // Never smaller than wanted, never more than 1/32 too large above the fine range.
  for (int px = 256; px <= 2048; ++px) {
    EXPECT_GE(TextureCache::bucket(px), px);
    EXPECT_LE(TextureCache::bucket(px), px + px / 32) << px;
  }
}

TEST(RenderCache, SameSizeReusesTextureAndNewSizeReRasterises) {
  Target target(64, 64);
  ASSERT_TRUE(target.ok());
  TextureCache cache(target.sdl(), zubly::test::sourceAssets());
  std::string red = fixture("red_square.svg");
  SDL_Texture* a = cache.art(red, 40, 40);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(cache.art(red, 40, 40), a);
  EXPECT_EQ(cache.art(red, 38, 39), a);  // the same bucket
  EXPECT_EQ(cache.rasterisations(), 1);
  SDL_Texture* b = cache.art(red, 80, 80);  // e.g. after a window resize
  EXPECT_NE(b, a);
  EXPECT_EQ(cache.rasterisations(), 2);
  EXPECT_EQ(widthOf(a), 40);
  EXPECT_EQ(widthOf(b), 80);
  EXPECT_NE(cache.art(fixture("blue_square.svg"), 40, 40), a);  // another file
  EXPECT_NE(cache.flash(red, 40, 40), a);                       // the white look is its own texture
}

// Within budget a texture stays however long it goes unused (a scene's
// hidden panel shows late); what a new scene does not use is freed.
TEST(RenderCache, UnusedTexturesStayUntilTheSceneMovesOnAndComeBackOnDemand) {
  Target target(64, 64);
  ASSERT_TRUE(target.ok());
  TextureCache cache(target.sdl(), zubly::test::sourceAssets());
  std::string red = fixture("red_square.svg"), blue = fixture("blue_square.svg");
  cache.art(red, 40, 40);
  cache.art(blue, 40, 40);
  for (int i = 0; i < 3000; ++i) {
    cache.art(blue, 40, 40);  // in use every frame; red never again
    cache.endFrame();
  }
  EXPECT_EQ(cache.textureCount(), 2u);
  const int64_t newScene = cache.frame();
  cache.art(blue, 40, 40);
  cache.freeUnusedSince(newScene);
  EXPECT_EQ(cache.textureCount(), 1u);
  EXPECT_EQ(cache.rasterisations(), 2);
  EXPECT_NE(cache.art(red, 40, 40), nullptr);
  EXPECT_EQ(cache.rasterisations(), 3);
}

TEST(RenderCache, OverBudgetFreesWhatTheLastFrameDidNotUse) {
  Target target(64, 64);
  ASSERT_TRUE(target.ok());
  TextureCache cache(target.sdl(), zubly::test::sourceAssets());
  std::string red = fixture("red_square.svg");
  cache.setBudgetBytes(40 * 40 * 4 + 1);  // room for one 40 × 40 texture
  cache.art(red, 40, 40);
  cache.endFrame();
  EXPECT_EQ(cache.textureCount(), 1u);  // within budget: kept although unused later
  cache.art(red, 80, 80);               // the window grew
  cache.endFrame();
  EXPECT_EQ(cache.textureCount(), 1u);
  EXPECT_EQ(cache.bytes(), 80u * 80 * 4);
  SDL_Texture* kept = cache.art(red, 80, 80);
  EXPECT_EQ(cache.rasterisations(), 2);  // the one in use survived
  EXPECT_NE(kept, nullptr);
}

TEST(RenderCache, MissingFileIsReportedOnceAndNotRetried) {
  Target target(64, 64);
  ASSERT_TRUE(target.ok());
  engine::Log log;
  log.setEcho(false);
  TextureCache cache(target.sdl(), zubly::test::sourceAssets());
  cache.setLog(&log);
  for (int size : {40, 40, 80}) EXPECT_EQ(cache.art("art/none/such.svg", size, size), nullptr);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"missing art: art/none/such.svg"});
}

TEST(RenderCache, TextIsCachedByTextSizeColourAndWidth) {
  Target target(64, 64);
  ASSERT_TRUE(target.ok());
  engine::TextRenderer text(target.sdl(), zubly::test::sourceAssets());
  engine::TextStyle st;
  engine::TextImage first = text.render("Монеты: 150", st);
  ASSERT_NE(first.texture, nullptr);
  EXPECT_EQ(text.render("Монеты: 150", st).texture, first.texture);
  EXPECT_EQ(text.renders(), 1);
  engine::TextStyle other = st;
  other.color = {255, 0, 0, 255};
  EXPECT_NE(text.render("Монеты: 150", other).texture, first.texture);
  other = st;
  other.pixelSize = 40;
  EXPECT_GT(text.render("Монеты: 150", other).w, first.w);
  other = st;
  other.wrapPixels = 60;
  engine::TextImage wrapped = text.render("Монеты: 150", other);
  EXPECT_GT(wrapped.h, first.h);  // two lines
  EXPECT_EQ(text.render("Монеты: 151", st).texture == first.texture, false);
  EXPECT_EQ(text.renders(), 5);
}

// A text redrawn every frame with a new value (a counter) leaves one texture
// a frame: past the byte budget the oldest go, never those the last frame
// drew, and a text kept in use stays however old it is.
TEST(RenderCache, TextCacheStaysWithinItsBudget) {
  Target target(64, 64);
  ASSERT_TRUE(target.ok());
  engine::TextRenderer text(target.sdl(), zubly::test::sourceAssets());
  engine::TextStyle big;
  big.pixelSize = 96;
  const engine::TextImage title = text.render("Zubly", big);
  size_t most = 0;
  engine::TextImage last;
  for (int i = 0; i < 400; ++i) {
    text.render("Zubly", big);
    last = text.render("Coins: " + std::to_string(1000 + i), big);
    text.endFrame();
    most = std::max(most, text.bytes());
  }
  EXPECT_LE(most, engine::TextRenderer::kBudgetBytes + static_cast<size_t>(last.w) * last.h * 4 * 2);
  EXPECT_LT(text.textureCount(), 400u);
  EXPECT_EQ(text.render("Zubly", big).texture, title.texture) << "in use every frame: kept";
  EXPECT_EQ(text.render("Coins: 1399", big).texture, last.texture) << "the last frame's: kept";
}

TEST(RenderCache, MissingFontDrawsNothingAndSaysSo) {
  Target target(64, 64);
  ASSERT_TRUE(target.ok());
  engine::Log log;
  log.setEcho(false);
  engine::TextRenderer text(target.sdl(), engine::Assets("/nonexistent"));
  text.setLog(&log);
  EXPECT_EQ(text.render("Привет", {}).texture, nullptr);
  EXPECT_EQ(text.render("Привет", {}).texture, nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(RenderScreenshot, WritesThePixelsDrawnAsPng) {
  Target target(320, 180);
  ASSERT_TRUE(target.ok());
  engine::Game game;
  game.log().setEcho(false);
  addCamera(game);
  addSprite(game, "red_square.svg", {0, 0, 0});
  auto path = std::filesystem::temp_directory_path() / "zubly_render_screenshot_test.png";
  std::filesystem::remove(path);
  ASSERT_TRUE(target.renderer().screenshot(game, target.canvas(), path.string()));
  SDL_Surface* png = IMG_Load(path.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 320);
  EXPECT_EQ(png->h, 180);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  auto at = [&](int x, int y) {
    Uint32 p = static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x];
    return Rgb{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
  };
  EXPECT_TRUE(near(at(160, 90), {255, 0, 0}));
  EXPECT_TRUE(near(at(10, 10), background()));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  std::filesystem::remove(path);
}

TEST(RenderScreenshot, UnwritablePathFailsAndLogs) {
  Target target(32, 32);
  ASSERT_TRUE(target.ok());
  engine::Game game;
  game.log().setEcho(false);
  EXPECT_FALSE(target.renderer().screenshot(game, target.canvas(), "/nonexistent/dir/shot.png"));
  ASSERT_FALSE(game.log().lines().empty());
  EXPECT_EQ(game.log().lines().back().rfind("screenshot failed: /nonexistent/dir/shot.png", 0), 0u);
}

// A picture that covers all its pixels is known as opaque (drawn without
// blending); one with see-through parts is not. A game's backdrop at its
// own aspect and a fighter are told apart the same way.
TEST(RenderCache, OpaquePicturesAreMarked) {
  Target target(128, 128);
  ASSERT_TRUE(target.ok());
  TextureCache cache(target.sdl(), zubly::test::sourceAssets());
  struct Case {
    std::string path;
    int w, h;
    bool opaque;
  };
  for (const Case& c :
       {Case{fixture("red_square.svg"), 48, 48, true}, Case{fixture("left_half_green.svg"), 48, 48, false},
        Case{"art/arena/background.svg", 320, 180, true}, Case{"art/fighters/zubly_stand.svg", 48, 48, false}}) {
    SCOPED_TRACE(c.path);
    SDL_Texture* t = cache.art(c.path, c.w, c.h);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(TextureCache::opaque(t), c.opaque);
  }
  EXPECT_FALSE(TextureCache::opaque(nullptr));
}

// An opaque picture moved into a window's format without alpha keeps its
// pixels; formats with alpha or of another size leave the surface as it is.
TEST(RenderCache, OpaquePicturesTakeAWindowsFormatWithoutAlpha) {
  struct Case {
    Uint32 format;
    bool converts;
  };
  for (Case c :
       {Case{SDL_PIXELFORMAT_RGB888, true}, Case{SDL_PIXELFORMAT_BGR888, true}, Case{SDL_PIXELFORMAT_ARGB8888, false},
        Case{SDL_PIXELFORMAT_RGB565, false}, Case{SDL_PIXELFORMAT_UNKNOWN, false}}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(c.format));
    SDL_Surface* s = engine::rasteriseSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
        "<rect width='4' height='4' fill='#2080c0'/></svg>",
        4, 4);
    ASSERT_NE(s, nullptr);
    const Uint32 before = s->format->format;
    SDL_Surface* out = engine::inFormat(s, c.format);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->format->format, c.converts ? c.format : before);
    Uint32 p = 0;
    std::memcpy(&p, out->pixels, sizeof p);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(p, out->format, &r, &g, &b);
    EXPECT_EQ(r, 0x20);
    EXPECT_EQ(g, 0x80);
    EXPECT_EQ(b, 0xc0);
    SDL_FreeSurface(out);
  }
}

// A large picture of one flat colour is kept a few pixels a side, in that
// colour and its see-through; one with anything on it, however thin, or a
// small one, is rasterised at the size asked (both keep the picture's
// aspect, 2400 × 720).
TEST(RenderCache, LargeFlatPicturesAreKeptSmall) {
  const std::string flat = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="720" viewBox="0 0 2400 720">)"
                           R"(<rect width="2400" height="720" fill="#1a1030" fill-opacity="0.55"/></svg>)";
  const std::string lined =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="720" viewBox="0 0 2400 720">)"
      R"(<rect width="2400" height="720" fill="#1a1030"/><rect x="1200" y="0" width="3" height="720" fill="#ffffff"/></svg>)";
  struct Case {
    const std::string* svg;
    int w, h;
    bool small;
  };
  for (Case c : {Case{&flat, 2048, 614, true}, Case{&flat, 96, 28, false}, Case{&lined, 2048, 614, false}}) {
    SCOPED_TRACE(std::to_string(c.w) + (c.svg == &flat ? " flat" : " lined"));
    SDL_Surface* s = engine::rasteriseSvg(*c.svg, c.w, c.h);
    ASSERT_NE(s, nullptr);
    if (c.small) {
      EXPECT_LE(std::max(s->w, s->h), engine::kFlatSide);
    } else {
      EXPECT_NEAR(s->w, c.w, 3);
      EXPECT_NEAR(s->h, c.h, 3);
    }
    if (c.svg == &flat) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(*static_cast<Uint32*>(s->pixels), s->format, &r, &g, &b, &a);
      EXPECT_NEAR(r, 0x1a, 2);  // kept premultiplied by SDL_image: a little off in the last bits
      EXPECT_NEAR(g, 0x10, 2);
      EXPECT_NEAR(b, 0x30, 2);
      EXPECT_NEAR(a, 140, 1);
    }
    SDL_FreeSurface(s);
  }
}
