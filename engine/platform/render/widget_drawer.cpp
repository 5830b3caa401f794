/*
 * Draws switches, dropdowns and text fields by laying out plain shapes and text inside a pixel box
 * given by the caller. Sizes derive from the box height, so a widget scales with its box, while an
 * optional label style overrides the font size and colour. panel supplies the framed background,
 * and widgetStyle turns the label into a text style for both caption and inputField. No widget
 * state is changed or kept here: value, focus and time are read afresh at each draw.
 */
#include "platform/render/widget_drawer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/draw_list.h"
#include "platform/render/sprite_drawer.h"
#include "platform/render/text_box.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/widgets.h"

namespace engine {

namespace {
// The shapes are white because their colour is passed with each draw. This one is twice as wide as
// high with a corner radius of half its height, which gives round ends and matches the 2:1 track
// in toggle.
constexpr const char* kTrackSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
    "<rect width='200' height='100' rx='50' fill='#ffffff'/></svg>";
constexpr const char* kKnobSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<circle cx='50' cy='50' r='48' fill='#ffffff'/></svg>";
constexpr const char* kArrowSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<path d='M12 30 L88 30 L50 74 Z' fill='#ffffff'/></svg>";

SDL_Rect whole(const SDL_FRect& r) {
  return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.w)),
          static_cast<int>(std::ceil(r.h))};
}

// Clips drawing to a box while in scope.
struct ClipScope {
  DrawList& list;
  ClipScope(DrawList& l, const SDL_FRect& box) : list(l) {
    SDL_Rect r = whole(box);
    list.clip(&r);
  }
  // Passes null rather than an earlier box, so ending a nested scope would not bring the outer
  // clip back.
  ~ClipScope() { list.clip(nullptr); }
};
}  // namespace

bool WidgetDrawer::caretVisible(double time) {
  // One cycle is two blink periods, a second in all: shown at 0.3, hidden at 0.7, shown again at
  // 1.2. A negative time counts as 0, hence shown.
  return std::fmod(std::max(0.0, time), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
}

void WidgetDrawer::panel(const SDL_FRect& box, SDL_Color fill) {
  // The border is the full box showing around a smaller fill: a box 48 high gets 2 pixels, and a
  // small one at least 1.
  float b = std::max(1.0f, std::round(box.h / 24));  // border, pixels
  shapes_.fill(box, palette_.border);
  shapes_.fill({box.x + b, box.y + b, box.w - 2 * b, box.h - 2 * b}, fill);
}

static TextStyle widgetStyle(const TextLabel* style, float scale, float boxHeight, SDL_Color fallback) {
  TextStyle st;
  // Without a label the text is half the box height. The lower bound of 1 matters because
  // TextRenderer::render returns nothing for size 0.
  st.pixelSize = std::max(1, static_cast<int>(std::lround(style ? style->fontSize * scale : boxHeight * 0.5f)));
  // Alpha is fixed at 255 here; callers pass the label's own alpha to drawTextInBox.
  st.color = style ? SDL_Color{channel(style->color.r), channel(style->color.g), channel(style->color.b), 255} : fallback;
  st.outline = style && style->outline;
  st.bold = style && style->bold;
  st.align = TextAlign::Left;
  return st;
}

void WidgetDrawer::caption(const std::string& text, const SDL_FRect& box, const TextLabel* style, float scale) {
  float pad = std::round(box.h * 0.25f);
  SDL_FRect inner{box.x + pad, box.y, box.w - 2 * pad, box.h};
  // The text is kept on one line, so a long one would otherwise run past the padding.
  ClipScope clip(list_, inner);
  drawTextInBox(list_, text_, text, widgetStyle(style, scale, box.h, palette_.text), inner,
                style ? style->color.a : 1.0f, false);
}

void WidgetDrawer::toggle(const Toggle& t, const SDL_FRect& box) {
  // The track is the largest 2:1 shape that fits, less a fifth: a 200 by 100 box gives 160 by 80.
  // The knob is then 65.6 wide with an inset of 7.2, and its left edge sits 7.2 from the track's
  // when off and 87.2 when on.
  float h = std::min(box.h, box.w / 2) * 0.8f, w = 2 * h;
  SDL_FRect track{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  shapes_.shape("track", kTrackSvg, track, t.isOn ? palette_.on : palette_.off);
  float d = h * 0.82f, inset = (h - d) / 2;
  float x = t.isOn ? track.x + w - inset - d : track.x + inset;
  shapes_.shape("knob", kKnobSvg, {x, track.y + inset, d, d}, palette_.knob);
}

void WidgetDrawer::dropdown(const Dropdown& d, const SDL_FRect& box, const TextLabel* style, float scale,
                            bool background) {
  if (!background) panel(box, palette_.box);
  // The arrow's side is 0.42 of the height, with a gap of 0.25 to its right. In a 200 by 40 box it
  // starts 173.2 from the left, exactly where the caption's box ends.
  float a = box.h * 0.42f;
  SDL_FRect arrow{box.x + box.w - a - box.h * 0.25f, box.y + (box.h - a) / 2, a, a};
  SDL_Color ac = style ? widgetStyle(style, scale, box.h, palette_.text).color : palette_.text;
  // The picture points down, so half a turn points it up while the list is open.
  shapes_.shape("arrow", kArrowSvg, arrow, ac, d.open ? 180.0f : 0.0f);
  // A value outside the options, such as -1 or one left over from a longer list, draws the box and
  // arrow without a caption.
  bool valid = d.value >= 0 && d.value < static_cast<int>(d.options.size());
  if (valid) caption(d.options[d.value], {box.x, box.y, box.w - a - box.h * 0.25f, box.h}, style, scale);
}

void WidgetDrawer::dropdownList(const Dropdown& d, const SDL_FRect& box, const TextLabel* style, float scale) {
  for (size_t i = 0; i < d.options.size(); ++i) {
    // The closed box takes the first place, hence i + 1: with the box at y 100 and 40 high, the
    // rows start at 140, 180 and so on.
    SDL_FRect row{box.x, box.y + box.h * static_cast<float>(i + 1), box.w, box.h};
    panel(row, static_cast<int>(i) == d.value ? palette_.chosen : palette_.box);
    caption(d.options[i], row, style, scale);
  }
}

void WidgetDrawer::inputField(const InputField& f, const SDL_FRect& box, const TextLabel* style, float scale,
                              bool background, double time) {
  if (!background) panel(box, palette_.box);
  TextStyle st = widgetStyle(style, scale, box.h, palette_.text);
  float pad = std::round(box.h * 0.25f);
  SDL_FRect inner{box.x + pad, box.y, box.w - 2 * pad, box.h};
  // Shrinking is only for labels that set a least size; others keep their size and scroll. The 4
  // pixels held back are the same room for the caret as in the shift below.
  if (style && style->minFontSize > 0)
    st.pixelSize = fittedPixelSize(text_, f.text(), st, inner.w - 4, style->minFontSize, scale);
  // Measured after fitting, since the scroll and the caret both depend on the final size.
  float textW = static_cast<float>(text_.measure(f.text(), st.pixelSize, st.bold));
  // Long text scrolls left so its end and the caret stay in view.
  float shift = f.focused() ? std::max(0.0f, textW - inner.w + 4) : 0.0f;
  ClipScope clip(list_, inner);
  SDL_FRect moved{inner.x - shift, inner.y, std::max(inner.w, textW + 4), inner.h};
  drawTextInBox(list_, text_, f.text(), st, moved, style ? style->color.a : 1.0f, false);
  if (!f.focused() || !caretVisible(time)) return;
  int rim = st.outline ? TextRenderer::outlinePixels(st.pixelSize) : 0;
  float cw = std::max(2.0f, std::round(st.pixelSize / 12.0f)), ch = st.pixelSize * 1.1f;
  // The measured width leaves out the outline, so its thickness is added to put the caret clear of
  // the last glyph. The clip is still in force here.
  shapes_.fill({moved.x + textW + rim + 1, box.y + (box.h - ch) / 2, cw, ch}, st.color);
}

}  // namespace engine
