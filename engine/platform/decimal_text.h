#pragma once
// Decimal numbers read from text, the way std::from_chars reads a double:
// an optional '-', digits with an optional '.' and fraction, and (unless the
// format is fixed) an optional exponent; no leading space, no '+', nothing
// locale-dependent. The engine's own because not every standard library the
// game is built with reads floating-point numbers with from_chars.
#include <charconv>

namespace engine {

// Reads [first, last) from its start: ptr past what was read, errc() on
// success, invalid_argument when no number starts there (value unchanged),
// result_out_of_range when it does not fit a double.
std::from_chars_result fromChars(const char* first, const char* last, double& value,
                                 std::chars_format format = std::chars_format::general);

}  // namespace engine
