#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

// Length of the UTF-8 sequence starting at `s[i]`, 0 when it is not one
// (stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF)
// or is a C1 control character (U+0080 to U+009F, which terminals obey).
size_t utf8Length(std::string_view s, size_t i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
  if (c >= 0xF5 || n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((b(i + k) & 0xC0) != 0x80) return 0;
  if (n == 2 && c == 0xC2 && b(i + 1) < 0xA0) return 0;
  if (n == 3 && ((c == 0xE0 && b(i + 1) < 0xA0) || (c == 0xED && b(i + 1) >= 0xA0))) return 0;
  if (n == 4 && ((c == 0xF0 && b(i + 1) < 0x90) || (c == 0xF4 && b(i + 1) >= 0x90))) return 0;
  return n;
}

std::string escaped(unsigned char c) {
  switch (c) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\\': return "\\\\";
    default: break;
  }
  static const char* hex = "0123456789abcdef";
  return std::string("\\x") + hex[c >> 4] + hex[c & 15];
}

}  // namespace

std::string printable(std::string_view text, size_t maxBytes) {
  constexpr std::string_view kCut = "...";
  std::string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = c >= 0x80 ? utf8Length(text, i) : 1;
    std::string piece = (c < 0x20 || c == 0x7F || c == '\\' || n == 0) ? escaped(c) : std::string(text.substr(i, n));
    if (out.size() + piece.size() > maxBytes) return out + std::string(kCut);
    out += piece;
    i += n == 0 ? 1 : n;
  }
  return out;
}

std::string inQuotes(std::string_view text) { return "'" + printable(text) + "'"; }

void Log::write(std::string line) {
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  lines_.push_back(std::move(line));
}

bool Log::contains(const std::string& line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace engine
