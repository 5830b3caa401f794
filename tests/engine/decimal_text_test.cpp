// The engine's decimal reader against the standard library's from_chars
// (which this desktop build has): the same end, error and value for every
// case, in both formats the game uses.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>

#include "platform/decimal_text.h"

TEST(DecimalText, ReadsAsFromCharsDoes) {
  const char* cases[] = {"0",     "1.5",    "-2.25",  ".5",   "5.",  "-.5", "0.1",  "1e3",     "1E-2", "2.5e+1",
                         "1e",    "1e+",    "1.5x",   "12 ",  "",    "-",   ".",    "+1",      " 1",   "-e5",
                         "1e400", "-1e400", "1e-400", "0x10", "inf", "nan", "3600", "86400.5", "007",  "1..2"};
  for (std::chars_format format : {std::chars_format::general, std::chars_format::fixed})
    for (const char* text : cases) {
      SCOPED_TRACE(std::string("\"") + text + "\" " + (format == std::chars_format::fixed ? "fixed" : "general"));
      const char* end = text + std::strlen(text);
      double ours = -7, theirs = -7;
      const auto a = engine::fromChars(text, end, ours, format);
      const auto b = std::from_chars(text, end, theirs, format);
      // The standard reads "inf" and "nan"; no caller takes a non-finite number.
      if (std::strcmp(text, "inf") == 0 || std::strcmp(text, "nan") == 0) {
        EXPECT_EQ(a.ec, std::errc::invalid_argument);
        EXPECT_NE(b.ec, std::errc::invalid_argument);
        continue;
      }
      EXPECT_EQ(a.ec, b.ec);
      EXPECT_EQ(a.ptr - text, b.ptr - text);
      if (b.ec == std::errc()) {
        EXPECT_EQ(ours, theirs);
      }
      if (b.ec == std::errc::invalid_argument) {
        EXPECT_EQ(ours, -7) << "the value is left alone";
      }
    }
}
