#include "platform/ui/widgets.h"

#include "platform/utf8.h"

namespace engine {

static bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int utf8Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if (!isContinuation(c)) ++n;
  return n;
}

namespace {

// Control characters (C0, DEL, C1, which hold every line break but two) and
// the line and paragraph separators: nothing a one-line field shows.
bool breaksOrControls(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

}  // namespace

void InputField::setText(const std::string& text) {
  text_.clear();
  type(text);
}

void InputField::type(const std::string& utf8) {
  int length = utf8Length(text_);
  for (size_t i = 0; i < utf8.size() && length < maxChars;) {
    const Utf8Char ch = decodeUtf8At(utf8, i);
    if (ch.length == 0) {  // a malformed byte is dropped on its own
      ++i;
      continue;
    }
    if (!breaksOrControls(ch.code)) {
      text_.append(utf8, i, ch.length);
      ++length;
    }
    i += ch.length;
  }
}

void InputField::backspace() {
  while (!text_.empty()) {
    unsigned char c = static_cast<unsigned char>(text_.back());
    text_.pop_back();
    if (!isContinuation(c)) break;
  }
}

}  // namespace engine
