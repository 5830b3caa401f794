#include "platform/ui/widgets.h"

namespace engine {

static bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int utf8Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if (!isContinuation(c)) ++n;
  return n;
}

namespace {

// The length of the well-formed UTF-8 character at `s[i]` and its code point:
// no stray continuation bytes, no overlong forms, no surrogates, nothing past
// U+10FFFF. Zero length when the bytes there are malformed.
struct Decoded {
  size_t length = 0;
  char32_t code = 0;
};
Decoded decodeAt(const std::string& s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  size_t length = lead < 0x80             ? 1
                  : (lead & 0xE0) == 0xC0 ? 2
                  : (lead & 0xF0) == 0xE0 ? 3
                  : (lead & 0xF8) == 0xF0 ? 4
                                          : 0;
  if (length == 0 || i + length > s.size()) return {};
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if (!isContinuation(byte(i + k))) return {};
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {length, code};
}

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
    Decoded ch = decodeAt(utf8, i);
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
