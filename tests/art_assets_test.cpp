// The shipped SVG art: every file draws through the game's rasteriser, uses
// only what that rasteriser understands, and pieces that replace one another
// on screen share one view box.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/render/svg_raster.h"
#include "platform/services/assets.h"
#include "support/source_assets.h"

namespace {

namespace fs = std::filesystem;

const fs::path kArt = fs::path(zubly::test::sourceAssets().folder()) / "art";

std::vector<fs::path> allSvgFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(kArt))
    if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
  return files;
}

// Read as the game reads art: through the asset reader.
std::string read(const fs::path& file) {
  auto text = engine::Assets().read(file.string());
  EXPECT_TRUE(text) << file;
  return text.value_or("");
}

std::string viewBoxOf(const std::string& svg) {
  std::smatch m;
  return std::regex_search(svg, m, std::regex(R"re(viewBox="([^"]*)")re")) ? m[1].str() : std::string();
}

// Any pixel that is not fully transparent.
bool hasVisiblePixel(SDL_Surface* s) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  bool seen = false;
  for (int y = 0; y < rgba->h && !seen; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w && !seen; ++x) seen = row[4 * x + 3] != 0;
  }
  SDL_FreeSurface(rgba);
  return seen;
}

TEST(ArtAssets, EveryFileDrawsSomethingAtASmallSize) {
  const std::vector<fs::path> files = allSvgFiles();
  ASSERT_FALSE(files.empty()) << kArt;
  for (const fs::path& file : files) {
    const std::string svg = read(file);
    EXPECT_FALSE(viewBoxOf(svg).empty()) << file << " has no view box";
    SDL_Surface* s = engine::rasteriseSvg(svg, 64, 64);
    ASSERT_NE(s, nullptr) << file;
    EXPECT_TRUE(hasVisiblePixel(s)) << file << " draws nothing";
    SDL_FreeSurface(s);
  }
}

TEST(ArtAssets, UsesNothingTheRasteriserDropsSilently) {
  // These parse without error but draw wrongly or not at all through SDL_image.
  const std::regex unsupported(R"re(<text|<use|<style|<image|clipPath|<mask|filter=|class=|currentColor|hsl\()re");
  // Gradient vectors given as bare fractions collapse to one colour; they must be percentages.
  const std::regex fractionalVector(R"re(<(linear|radial)Gradient[^>]*\b(x1|x2|y1|y2|cx|cy|r|fx|fy)="[0-9.]+")re");
  for (const fs::path& file : allSvgFiles()) {
    const std::string svg = read(file);
    EXPECT_FALSE(std::regex_search(svg, unsupported)) << file;
    EXPECT_FALSE(std::regex_search(svg, fractionalVector)) << file;
  }
}

TEST(ArtAssets, PiecesThatSwapInPlaceShareAViewBox) {
  struct Pair {
    const char* a;
    const char* b;
  };
  for (Pair p : {Pair{"ui/toggle_off.svg", "menu/toggle_on.svg"},
                 {"menu/hat_slot.svg", "menu/hat_slot_selected.svg"},
                 {"menu/mode_card.svg", "menu/lock_overlay.svg"},
                 {"menu/button_play.svg", "menu/button_stop.svg"}}) {
    const std::string a = viewBoxOf(read(kArt / p.a)), b = viewBoxOf(read(kArt / p.b));
    EXPECT_FALSE(a.empty()) << p.a;
    EXPECT_EQ(a, b) << p.a << " and " << p.b;
  }
}

}  // namespace
