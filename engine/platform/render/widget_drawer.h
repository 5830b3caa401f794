#pragma once
// The look of the interactive widgets, drawn from plain shapes and text:
// a Toggle as an on/off switch, a Dropdown as its chosen option with an arrow
// (and, while open, its option list below it), an InputField as its text
// with a blinking caret while focused.
#include <SDL.h>

#include <string>

namespace engine {

class DrawList;
class Dropdown;
class InputField;
class SpriteDrawer;
class TextLabel;
class TextRenderer;
class Toggle;

// Colours of the built-in widget look.
struct WidgetPalette {
  SDL_Color box{28, 34, 52, 235};
  SDL_Color border{190, 200, 225, 255};
  SDL_Color chosen{64, 98, 168, 245};
  SDL_Color text{255, 255, 255, 255};
  SDL_Color on{72, 196, 92, 255};
  SDL_Color off{112, 116, 130, 255};
  SDL_Color knob{250, 250, 250, 255};
};

class WidgetDrawer {
 public:
  static constexpr double kCaretBlinkSeconds = 0.5;  // on, then off, this long

  WidgetDrawer(DrawList& list, SpriteDrawer& shapes, TextRenderer& text) : list_(list), shapes_(shapes), text_(text) {}

  // Boxes are in pixels. `style` is the object's own TextLabel, if any, for
  // the font size and colour of the widget's text; `scale` is pixels per
  // canvas unit; `background` says whether a Sprite already drew one.
  void toggle(const Toggle& t, const SDL_FRect& box);
  void dropdown(const Dropdown& d, const SDL_FRect& box, const TextLabel* style, float scale, bool background);
  void dropdownList(const Dropdown& d, const SDL_FRect& box, const TextLabel* style, float scale);
  void inputField(const InputField& f, const SDL_FRect& box, const TextLabel* style, float scale, bool background,
                  double time);

  // Caret shown at game time `time` (it blinks from the start of time).
  static bool caretVisible(double time);

 private:
  void panel(const SDL_FRect& box, SDL_Color fill);
  void caption(const std::string& text, const SDL_FRect& box, const TextLabel* style, float scale);

  DrawList& list_;
  SpriteDrawer& shapes_;
  TextRenderer& text_;
  WidgetPalette palette_;
};

}  // namespace engine
