#include "platform/decimal_text.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {

static bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::from_chars_result fromChars(const char* first, const char* last, double& value, std::chars_format format) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  const char* digits = p;
  while (p != last && isDigit(*p)) ++p;
  bool any = p != digits;
  if (p != last && *p == '.') {
    const char* fraction = ++p;
    while (p != last && isDigit(*p)) ++p;
    any = any || p != fraction;
  }
  if (!any) return {first, std::errc::invalid_argument};
  if (format != std::chars_format::fixed && p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    const char* exponent = q;
    while (q != last && isDigit(*q)) ++q;
    if (q != exponent) p = q;  // "1e" reads as 1, as from_chars does
  }
  // What was found is a plain decimal that strtod reads the same in the C
  // locale the game runs in; it needs it NUL-terminated.
  const std::string text(first, p);
  errno = 0;
  const double v = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE) return {p, std::errc::result_out_of_range};
  value = v;
  return {p, std::errc()};
}

}  // namespace engine
