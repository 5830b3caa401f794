#pragma once
// Reading UTF-8 one character at a time.
#include <cstddef>
#include <string_view>

namespace engine {

// The well-formed UTF-8 character at `s[i]`: its length in bytes and its
// code point. No stray continuation bytes, no overlong forms, no
// surrogates, nothing past U+10FFFF: zero length when the bytes there are
// malformed.
struct Utf8Char {
  size_t length = 0;
  char32_t code = 0;
};
Utf8Char decodeUtf8At(std::string_view s, size_t i);

}  // namespace engine
