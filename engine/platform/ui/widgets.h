#pragma once
// State of the UI widgets: labels, toggles, drop-downs and input fields. The
// front end draws them and turns touches into their changes.
#include <functional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// UTF-8 text drawn inside its object's UiRect box, wrapped at the box width.
class TextLabel final : public Component {
 public:
  explicit TextLabel(std::string text = {}, float fontSize = 28) : text(std::move(text)), fontSize(fontSize) {}
  std::string text;
  float fontSize;  // canvas units
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  bool outline = true;  // a dark rim keeps text readable on any art
  bool bold = false;    // DejaVu Sans Bold instead of the regular face
  // Above 0: the text stays on one line, drawn smaller (down to this size,
  // canvas units) when it is wider than the box. For numbers and names that
  // can run long.
  float minFontSize = 0;
};

// A pressable screen object; `pressed` gives the pressed look while a
// pointer holds it. `onRelease`, when set, is the operation the scene wires
// the button to, run when it is released.
class Button final : public Behaviour {
 public:
  std::function<void()> onRelease;
  bool pressed() const { return pressed_; }
  void onPointerDown() override { pressed_ = true; }
  void onPointerUp() override {
    pressed_ = false;
    if (onRelease) onRelease();
  }
  void onPointerCancel() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

// Flips on release.
class Toggle final : public Behaviour {
 public:
  explicit Toggle(bool on = false) : isOn(on) {}
  bool isOn;
  void onPointerUp() override { isOn = !isOn; }
};

// A choice among options; the chosen option's number is `value`.
class Dropdown final : public Behaviour {
 public:
  explicit Dropdown(std::vector<std::string> options, int value = 0) : options(std::move(options)), value(value) {}
  std::vector<std::string> options;
  int value;
  // While open, the options are listed below the drop-down, each as high as
  // the drop-down itself; a tap on one chooses it and closes the list.
  bool open = false;
  void choose(int option) {
    if (option >= 0 && option < static_cast<int>(options.size())) value = option;
    open = false;
  }
};

// Marks the button that the device's back key (Esc on desktop) presses:
// the shown one with the highest UI layer, the latest made among equals.
class BackButton final : public Component {};

// One line of well-formed UTF-8 text, at most `maxChars` characters (code
// points), with no control character and no line break.
class InputField final : public Behaviour {
 public:
  static constexpr int kDefaultMaxChars = 16;
  explicit InputField(const std::string& text = {}) { setText(text); }

  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  // Typed text: malformed bytes, control characters and line breaks are
  // dropped, characters past the limit too. setText filters the same way.
  void type(const std::string& utf8);
  // Removes the whole last character, however many bytes it has.
  void backspace();
  bool focused() const { return focused_; }
  void setFocused(bool f) { focused_ = f; }
  void onPointerUp() override { focused_ = true; }
  int maxChars = kDefaultMaxChars;

 private:
  std::string text_;
  bool focused_ = false;
};

// Number of UTF-8 code points in `s` (malformed bytes count one each).
int utf8Length(const std::string& s);

}  // namespace engine
