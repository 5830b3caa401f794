/*
 * Makes outside text fit for one log line and keeps the lines written. printable walks the text a
 * character at a time: shownLength says whether a multi-byte one may stay, and escaped spells out
 * what may not. Log::write stores its line as given, without escaping it.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>

#include "platform/utf8.h"

namespace engine {

namespace {

// Length of the UTF-8 character at `s[i]`, 0 when it is malformed or a C1
// control character (U+0080 to U+009F, which terminals obey).
size_t shownLength(std::string_view s, size_t i) {
  const Utf8Char ch = decodeUtf8At(s, i);
  return ch.code >= 0x80 && ch.code <= 0x9F ? 0 : ch.length;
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
    size_t n = c >= 0x80 ? shownLength(text, i) : 1;
    std::string piece = (c < 0x20 || c == 0x7F || c == '\\' || n == 0) ? escaped(c) : std::string(text.substr(i, n));
    // A piece goes in whole or not at all, so no escape is cut in half. The dots come on top: the
    // result can reach maxBytes + 3.
    if (out.size() + piece.size() > maxBytes) return out + std::string(kCut);
    out += piece;
    // A malformed byte has length 0 but must still be stepped over.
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
