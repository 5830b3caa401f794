/*
 * Turns a string and a style into a texture, and hands the same one back while a matching entry is
 * held. A miss goes through a font for the size, face and outline to one or two surfaces, which
 * are merged and uploaded. Hits and misses stamp the entry with frame_, and endFrame, called once
 * after a frame's drawing, moves that clock on and picks what to free by the stamps. The cache
 * owns the textures, so an image must not be used after an endFrame or clear that drops it.
 */
#include "platform/render/text_renderer.h"

#include <algorithm>

#include "platform/log.h"

namespace engine {

namespace {
constexpr SDL_Color kOutlineColour{16, 16, 24, 255};
constexpr int kMaxPixelSize = 400;
constexpr const char* kRegularFont = "fonts/DejaVuSans.ttf";
constexpr const char* kBoldFont = "fonts/DejaVuSans-Bold.ttf";

int wrappedAlign(TextAlign a) {
  switch (a) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* sdl, Assets assets) : sdl_(sdl), assets_(std::move(assets)) {
  ttfReady_ = TTF_Init() == 0;
}

TextRenderer::~TextRenderer() {
  // Fonts must be closed while SDL_ttf is still up, so this comes before TTF_Quit.
  clear();
  if (ttfReady_) TTF_Quit();
}

void TextRenderer::clear() {
  for (auto& [text, variants] : cache_)
    for (auto& v : variants) {
      SDL_DestroyTexture(v.image.texture);
      ++changes_;
    }
  cache_.clear();
  bytes_ = 0;
  closeFonts();
}

void TextRenderer::closeFonts() {
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
}

// A failed open is stored as null too, so a missing file is not tried again on each call. The
// pointer holds only until a later call, which may close all fonts to make room.
TTF_Font* TextRenderer::font(int pixelSize, bool bold, int outline) {
  if (!ttfReady_) return nullptr;
  auto key = std::make_tuple(pixelSize, bold, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // Every window size brings new pixel sizes: start afresh rather than grow.
  if (fonts_.size() >= kMaxOpenFonts) closeFonts();
  const char* name = bold ? kBoldFont : kRegularFont;
  // The font reads its stream as it draws and closes it when closed.
  SDL_RWops* stream = assets_.open(name);
  TTF_Font* f = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
  if (!f && !fontMissingLogged_) {
    fontMissingLogged_ = true;
    std::string line = "missing font: " + assets_.pathOf(name);
    if (log_)
      log_->write(line);
    else
      SDL_Log("%s", line.c_str());
  }
  if (f && outline > 0) TTF_SetFontOutline(f, outline);
  fonts_[key] = f;
  return f;
}

int TextRenderer::measure(const std::string& text, int pixelSize, bool bold) {
  TTF_Font* f = font(std::clamp(pixelSize, 1, kMaxPixelSize), bold, 0);
  int w = 0, h = 0;
  if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// The fill drawn over its outline: the outline glyphs are `o` pixels larger
// on every side, so the fill sits at (o, o) in the outline's image.
SDL_Surface* TextRenderer::renderSurface(const std::string& text, const TextStyle& st) {
  TTF_Font* fill = font(st.pixelSize, st.bold, 0);
  if (!fill) return nullptr;
  SDL_Color c = st.color;
  c.a = 255;
  // The font is shared by styles that differ only in alignment, so it is set before each drawing.
  TTF_SetFontWrappedAlign(fill, wrappedAlign(st.align));
  SDL_Surface* top = TTF_RenderUTF8_Blended_Wrapped(fill, text.c_str(), c, st.wrapPixels);
  if (!top || !st.outline) return top;
  int o = outlinePixels(st.pixelSize);
  // This call may close `fill`, which is no longer needed once `top` is drawn.
  TTF_Font* rim = font(st.pixelSize, st.bold, o);
  // Leaves room for the rim on both sides: at 28 pixels `o` is 2, so a wrap of 200 becomes 204.
  // Zero stays zero, as it means no wrapping.
  int rimWrap = st.wrapPixels > 0 ? st.wrapPixels + 2 * o : 0;
  if (rim) TTF_SetFontWrappedAlign(rim, wrappedAlign(st.align));
  SDL_Surface* back = rim ? TTF_RenderUTF8_Blended_Wrapped(rim, text.c_str(), kOutlineColour, rimWrap) : nullptr;
  if (!back) return top;
  int w = std::max(back->w, top->w + 2 * o), h = std::max(back->h, top->h + 2 * o);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) {
    // Copies colour and alpha as they are; blending onto the empty surface would darken the soft
    // edges.
    SDL_SetSurfaceBlendMode(back, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(back, nullptr, out, nullptr);
    SDL_Rect at{o, o, top->w, top->h};
    SDL_SetSurfaceBlendMode(top, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(top, nullptr, out, &at);
  }
  SDL_FreeSurface(back);
  SDL_FreeSurface(top);
  return out;
}

TextImage TextRenderer::render(const std::string& text, const TextStyle& style) {
  if (text.empty() || style.pixelSize <= 0) return {};
  TextStyle st = style;
  // Clamped before the lookup, so sizes 500 and 400 share one entry.
  st.pixelSize = std::min(st.pixelSize, kMaxPixelSize);
  st.color.a = 255;
  std::vector<Variant>& variants = cache_[text];
  for (Variant& v : variants)
    if (v.style == st) {
      v.lastUsed = frame_;
      return v.image;
    }
  ++renders_;
  SDL_Surface* s = renderSurface(text, st);
  if (!s) return {};
  TextImage img{SDL_CreateTextureFromSurface(sdl_, s), s->w, s->h};
  ++changes_;
  SDL_FreeSurface(s);
  if (!img.texture) return {};
  SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
  bytes_ += bytesOf(img);
  variants.push_back({st, img, frame_});
  return img;
}

void TextRenderer::endFrame() {
  const int64_t drawn = frame_++;
  if (bytes_ > kBudgetBytes) freeOldest(drawn);
  // At frame 600 this frees what was last used before frame 300.
  if (frame_ % 60 == 0) freeUsedBefore(frame_ - kKeepFrames);
}

// Oldest first, until within the budget; what frame `drawn` used stays.
void TextRenderer::freeOldest(int64_t drawn) {
  std::vector<std::pair<int64_t, size_t>> entries;  // last used, bytes
  for (const auto& [text, variants] : cache_)
    for (const Variant& v : variants)
      if (v.lastUsed < drawn) entries.emplace_back(v.lastUsed, bytesOf(v.image));
  std::sort(entries.begin(), entries.end());
  // Cannot wrap below zero, as endFrame calls this only when over budget.
  const size_t over = bytes_ - kBudgetBytes;
  size_t freed = 0;
  for (const auto& [lastUsed, bytes] : entries) {
    freed += bytes;
    // The limit is exclusive, hence the + 1; entries last used in the same frame go together, even
    // if fewer would do.
    if (freed >= over) return freeUsedBefore(lastUsed + 1);
  }
  freeUsedBefore(drawn);
}

void TextRenderer::freeUsedBefore(int64_t frame) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    std::erase_if(it->second, [&](const Variant& v) {
      if (v.lastUsed >= frame) return false;
      SDL_DestroyTexture(v.image.texture);
      bytes_ -= std::min(bytes_, bytesOf(v.image));
      ++changes_;
      return true;
    });
    // Also drops the empty list that a failed render leaves under its text.
    it = it->second.empty() ? cache_.erase(it) : std::next(it);
  }
}

size_t TextRenderer::textureCount() const {
  size_t n = 0;
  for (const auto& [text, variants] : cache_) n += variants.size();
  return n;
}

}  // namespace engine
