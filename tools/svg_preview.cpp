// svg_preview: rasterises the game's SVG art the way the game does (SDL2_image)
// so an artist can look at it at the size it takes on screen.
//
//   svg_preview render IN.svg OUT.png WIDTH [HEIGHT]
//       One file at WIDTH px wide (HEIGHT 0 or absent keeps the aspect ratio).
//   svg_preview sheet OUT.png [--cell PX] [--small PX] [--cols N] [--bg checker|dark|light] IN.svg...
//       A contact sheet: each file fitted into a PX x PX cell (default 192),
//       with a second copy at the small size (default 48, 0 = none) under it,
//       laid out in N columns (default 8). Cell numbers go to stdout.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr noSurface() { return SurfacePtr(nullptr, &SDL_FreeSurface); }

// Loads an SVG scaled to width x height px (either may be 0 to keep the aspect ratio).
SurfacePtr loadSvg(const std::string& path, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (rw == nullptr) return noSurface();
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  if (raw == nullptr) return noSurface();
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return SurfacePtr(argb, &SDL_FreeSurface);
}

// Loads an SVG as large as fits in a box x box square, aspect ratio kept.
SurfacePtr loadFitted(const std::string& path, int box) {
  SurfacePtr wide = loadSvg(path, box, 0);
  if (wide == nullptr || wide->h <= box) return wide;
  return loadSvg(path, 0, box);
}

SurfacePtr newCanvas(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  return SurfacePtr(s, &SDL_FreeSurface);
}

void fillRect(SDL_Surface* target, int x, int y, int w, int h, Uint32 rgb) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(target, &r, SDL_MapRGB(target->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff));
}

// Paints the backdrop of one cell; the checkerboard shows which pixels are transparent.
void paintBackdrop(SDL_Surface* target, const SDL_Rect& area, const std::string& bg) {
  if (bg == "dark") return fillRect(target, area.x, area.y, area.w, area.h, 0x30303a);
  if (bg == "light") return fillRect(target, area.x, area.y, area.w, area.h, 0xf4f4f4);
  const int square = 12;  // px
  for (int y = 0; y < area.h; y += square) {
    for (int x = 0; x < area.w; x += square) {
      const bool odd = ((x / square) + (y / square)) % 2 != 0;
      fillRect(target, area.x + x, area.y + y, std::min(square, area.w - x), std::min(square, area.h - y),
               odd ? 0xc8c8cc : 0xe8e8ec);
    }
  }
}

// Blends an image centred inside the given area.
void blitCentred(SDL_Surface* image, SDL_Surface* target, const SDL_Rect& area) {
  SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
  SDL_Rect dst{area.x + (area.w - image->w) / 2, area.y + (area.h - image->h) / 2, image->w, image->h};
  SDL_BlitSurface(image, nullptr, target, &dst);
}

int renderOne(int argc, char** argv) {
  if (argc < 5) return 2;
  const int width = std::atoi(argv[4]);
  const int height = argc > 5 ? std::atoi(argv[5]) : 0;
  SurfacePtr image = loadSvg(argv[2], width, height);
  if (image == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", argv[2], IMG_GetError());
    return 1;
  }
  if (IMG_SavePNG(image.get(), argv[3]) != 0) {
    std::fprintf(stderr, "cannot save %s: %s\n", argv[3], IMG_GetError());
    return 1;
  }
  std::printf("%s -> %s (%dx%d)\n", argv[2], argv[3], image->w, image->h);
  return 0;
}

struct SheetOptions {
  int cell = 192;  // px, the large copy's box
  int small = 48;  // px, the small copy's box; 0 = none
  int columns = 8;
  std::string bg = "checker";
  std::string out;
  std::vector<std::string> inputs;
};

bool parseSheet(int argc, char** argv, SheetOptions& opt) {
  if (argc < 4) return false;
  opt.out = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--cell" && hasValue)
      opt.cell = std::atoi(argv[++i]);
    else if (arg == "--small" && hasValue)
      opt.small = std::atoi(argv[++i]);
    else if (arg == "--cols" && hasValue)
      opt.columns = std::atoi(argv[++i]);
    else if (arg == "--bg" && hasValue)
      opt.bg = argv[++i];
    else
      opt.inputs.push_back(arg);
  }
  return opt.cell > 0 && opt.small >= 0 && opt.columns > 0 && !opt.inputs.empty();
}

int renderSheet(int argc, char** argv) {
  SheetOptions opt;
  if (!parseSheet(argc, argv, opt)) return 2;
  const int pad = 6;  // px between cells
  const int cellW = opt.cell + pad;
  const int cellH = opt.cell + (opt.small > 0 ? opt.small + pad : 0) + pad;
  const int count = static_cast<int>(opt.inputs.size());
  const int columns = std::min(opt.columns, count);
  const int rows = (count + columns - 1) / columns;
  SurfacePtr sheet = newCanvas(columns * cellW + pad, rows * cellH + pad);
  if (sheet == nullptr) return 1;
  fillRect(sheet.get(), 0, 0, sheet->w, sheet->h, 0x202028);
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    const int x = pad + (i % columns) * cellW;
    const int y = pad + (i / columns) * cellH;
    const SDL_Rect big{x, y, opt.cell, opt.cell};
    paintBackdrop(sheet.get(), big, opt.bg);
    SurfacePtr image = loadFitted(opt.inputs[i], opt.cell);
    if (image == nullptr) {
      std::fprintf(stderr, "cannot load %s: %s\n", opt.inputs[i].c_str(), IMG_GetError());
      fillRect(sheet.get(), x, y, opt.cell, opt.cell, 0xff00ff);
      ++failures;
      continue;
    }
    blitCentred(image.get(), sheet.get(), big);
    if (opt.small > 0) {
      const SDL_Rect little{x, y + opt.cell + pad, opt.small, opt.small};
      paintBackdrop(sheet.get(), little, opt.bg);
      SurfacePtr small = loadFitted(opt.inputs[i], opt.small);
      if (small != nullptr) blitCentred(small.get(), sheet.get(), little);
    }
    std::printf("%3d  row %d col %d  %s\n", i + 1, i / columns + 1, i % columns + 1, opt.inputs[i].c_str());
  }
  if (IMG_SavePNG(sheet.get(), opt.out.c_str()) != 0) {
    std::fprintf(stderr, "cannot save %s: %s\n", opt.out.c_str(), IMG_GetError());
    return 1;
  }
  std::printf("%s: %d files, %dx%d px\n", opt.out.c_str(), count, sheet->w, sheet->h);
  return failures == 0 ? 0 : 1;
}

void usage() {
  std::fprintf(stderr,
               "usage:\n"
               "  svg_preview render IN.svg OUT.png WIDTH [HEIGHT]\n"
               "  svg_preview sheet OUT.png [--cell PX] [--small PX] [--cols N] "
               "[--bg checker|dark|light] IN.svg...\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  int rc = 2;
  if (mode == "render")
    rc = renderOne(argc, argv);
  else if (mode == "sheet")
    rc = renderSheet(argc, argv);
  if (rc == 2) usage();
  return rc;
}
