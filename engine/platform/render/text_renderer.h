#pragma once
// UTF-8 text to textures with SDL2_ttf (DejaVu Sans from the assets' fonts/):
// word-wrapped at a pixel width, lines aligned left, centre or right, with an
// optional dark outline. Rendered texts are cached by their text and style
// and freed when unused for a while.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/services/assets.h"
#include "platform/ui/widgets.h"

namespace engine {

class Log;

struct TextStyle {
  int pixelSize = 28;                   // em size, pixels
  SDL_Color color{255, 255, 255, 255};  // alpha is applied when drawing
  int wrapPixels = 0;                   // 0: break only at line ends
  TextAlign align = TextAlign::Center;  // of the lines within the block
  bool outline = true;
  bool bold = false;
  friend bool operator==(const TextStyle& a, const TextStyle& b) {
    return a.pixelSize == b.pixelSize && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.wrapPixels == b.wrapPixels && a.align == b.align && a.outline == b.outline && a.bold == b.bold;
  }
};

struct TextImage {
  SDL_Texture* texture = nullptr;  // null for empty text or a missing font
  int w = 0, h = 0;                // pixels
};

class TextRenderer {
 public:
  static constexpr int64_t kKeepFrames = 300;
  // Above this many bytes of rendered texts (a counter redrawn every frame
  // leaves one a frame), the oldest not drawn in the last frame go at once.
  static constexpr size_t kBudgetBytes = size_t{8} << 20;
  static constexpr size_t kMaxOpenFonts = 24;  // (size, face, outline) triples

  TextRenderer(SDL_Renderer* sdl, Assets assets);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  void setLog(Log* log) { log_ = log; }
  TextImage render(const std::string& text, const TextStyle& style);
  // Width in pixels of one line of text (no outline).
  int measure(const std::string& text, int pixelSize, bool bold);
  // Outline thickness in pixels for a font size.
  static int outlinePixels(int pixelSize) { return pixelSize >= 14 ? pixelSize / 14 : 1; }

  void endFrame();
  // Frees every rendered text and closes the fonts (see TextureCache::clear);
  // texts are rendered again when next drawn.
  void clear();
  size_t textureCount() const;
  size_t bytes() const { return bytes_; }
  int64_t renders() const { return renders_; }
  // Counts every texture made or freed (see TextureCache::changes).
  uint64_t changes() const { return changes_; }

 private:
  struct Variant {
    TextStyle style;
    TextImage image;
    int64_t lastUsed = 0;
  };
  static size_t bytesOf(const TextImage& i) { return static_cast<size_t>(i.w) * static_cast<size_t>(i.h) * 4; }
  void freeOldest(int64_t drawn);
  void freeUsedBefore(int64_t frame);
  TTF_Font* font(int pixelSize, bool bold, int outline);
  void closeFonts();
  SDL_Surface* renderSurface(const std::string& text, const TextStyle& style);

  SDL_Renderer* sdl_;
  Assets assets_;
  Log* log_ = nullptr;
  bool ttfReady_ = false;
  bool fontMissingLogged_ = false;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, std::vector<Variant>> cache_;
  size_t bytes_ = 0;  // of the rendered texts held, at 4 bytes a pixel
  int64_t frame_ = 0;
  int64_t renders_ = 0;
  uint64_t changes_ = 0;
};

}  // namespace engine
