#include "platform/ui/widgets.h"

namespace engine {

static bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int utf8Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if (!isContinuation(c)) ++n;
  return n;
}

// Splits UTF-8 into whole characters.
static std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (unsigned char c : s) {
    if (isContinuation(c) && !out.empty())
      out.back() += static_cast<char>(c);
    else
      out.emplace_back(1, static_cast<char>(c));
  }
  return out;
}

void InputField::setText(const std::string& text) {
  text_.clear();
  type(text);
}

void InputField::type(const std::string& utf8) {
  int length = utf8Length(text_);
  for (const std::string& ch : characters(utf8)) {
    if (ch == "\n" || ch == "\r") continue;
    if (length >= maxChars) break;
    text_ += ch;
    ++length;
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
