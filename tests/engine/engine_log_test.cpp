#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"

using namespace std::string_literals;

// Text from outside, as a log line or a message shows it: what a terminal
// would obey (controls, C1 controls, broken UTF-8) is escaped, valid UTF-8
// stays, and a long text is cut without splitting a character or an escape.
TEST(Log, PrintableEscapesWhatATerminalObeysAndCutsLongText) {
  struct Case {
    std::string text;
    size_t maxBytes;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"en", 80, "en"},
      {"Зубли", 80, "Зубли"},
      {"a\nb\rc\td\\e", 80, "a\\nb\\rc\\td\\\\e"},
      {"nul\0here"s, 80, "nul\\x00here"},
      {"\x1b[2J\x1b]0;owned\x07", 80, "\\x1b[2J\\x1b]0;owned\\x07"},
      {"del\x7f", 80, "del\\x7f"},
      {"\xc2\x9b"
       "31m",
       80, "\\xc2\\x9b31m"},                    // C1 control (CSI) in UTF-8
      {"\xff\xfe", 80, "\\xff\\xfe"},           // no UTF-8 at all
      {"\xd0", 80, "\\xd0"},                    // cut in the middle
      {"\xc0\xaf", 80, "\\xc0\\xaf"},           // overlong '/'
      {"\xed\xa0\x80", 80, "\\xed\\xa0\\x80"},  // a surrogate
      {std::string(200, 'x'), 80, std::string(80, 'x') + "..."},
      {"abcdЗ", 5, "abcd..."},   // a character is never split
      {"abcd\n", 5, "abcd..."},  // nor an escape
      {"abcd", 4, "abcd"},       // exactly the limit is whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(engine::printable(c.text, c.maxBytes), c.shown);
  }
  EXPECT_EQ(engine::inQuotes("a'\n"), "'a'\\n'");
}
