/*
 * Feeds script text to parseScript and checks the variant it returns: either a list of commands,
 * each with its source line, or one error with a line and a message. Nothing is executed. The
 * cases fix how lines are counted and trimmed, which numbers are accepted, and how faulty text is
 * quoted back.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/automation/script.h"
#include "platform/log.h"

using engine::Script;
using engine::ScriptError;
using Kind = engine::ScriptCommand::Kind;
using namespace std::string_literals;

TEST(Automation, ParsesEveryCommand) {
  auto parsed = engine::parseScript(
      "# a comment\n"
      "\n"
      "wait 1.5\n"
      "  press btnright\r\n"
      "release btnright\n"
      "tap Button (1)\n"
      "hold jumpbtn 0.25\n"
      "type  Зубли 2\n"
      "key Escape\n"
      "screenshot out/shot.png\n"
      "dump scene.json\n"
      "quit\n");
  ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
  const auto& c = std::get<Script>(parsed).commands;
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[0].kind, Kind::Wait);
  EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].text, "btnright") << "indentation and CRLF are trimmed";
  EXPECT_EQ(c[3].text, "Button (1)") << "names may hold spaces";
  EXPECT_EQ(c[4].kind, Kind::Hold);
  EXPECT_EQ(c[4].text, "jumpbtn");
  EXPECT_DOUBLE_EQ(c[4].seconds, 0.25);
  // The source has two spaces after the word: one separates it from the text and the other belongs
  // to the text.
  EXPECT_EQ(c[5].text, " Зубли 2") << "type keeps the rest of the line as written";
  EXPECT_EQ(c[6].key, SDLK_ESCAPE);
  EXPECT_EQ(c[7].text, "out/shot.png");
  EXPECT_EQ(c[8].kind, Kind::Dump);
  EXPECT_EQ(c[9].kind, Kind::Quit);
  EXPECT_EQ(c[9].line, 12);
}

TEST(Automation, ParseErrorsNameTheLine) {
  struct Case {
    std::string source;
    int line;
    std::string messagePart;
  };
  // A number must fill its whole word, so "1s" fails although it starts with a digit, and it must
  // be finite, not negative and at most 86400. Errors on a second line check that the count moves
  // past good commands and comments.
  const std::vector<Case> cases = {
      {"jump\n", 1, "unknown command: 'jump'"},
      {"wait 1\nWait 2\n", 2, "unknown command: 'Wait'"},  // words are case-sensitive
      {"wait\n", 1, "bad number"},
      {"wait abc\n", 1, "bad number of seconds: 'abc'"},
      {"wait 1s\n", 1, "bad number"},
      {"wait -1\n", 1, "bad number"},
      {"wait nan\n", 1, "bad number"},
      {"wait inf\n", 1, "bad number"},
      {"# fine\nhold jumpbtn\n", 2, "hold needs an object name and seconds"},
      {"hold\n", 1, "needs an object name and seconds"},
      {"hold jumpbtn x\n", 1, "bad number"},
      {"press\n", 1, "needs an object name"},
      {"tap   \n", 1, "needs an object name"},
      {"type\n", 1, "type needs text"},
      {"key NoSuchKey\n", 1, "unknown key name: 'NoSuchKey'"},
      {"key\n", 1, "unknown key name"},
      {"screenshot\n", 1, "needs a file name"},
      {"dump\n", 1, "needs a file name"},
      {"quit now\n", 1, "takes no argument"},
      {"wait 86400.5\n", 1, "more seconds than a day of game time: '86400.5'"},
      {"hold jumpbtn 1e300\n", 1, "more seconds than a day of game time: '1e300'"},
      {"wait 1\rjmup\r", 2, "unknown command: 'jmup'"},  // lone CRs end lines too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    auto parsed = engine::parseScript(c.source);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
    const ScriptError& e = std::get<ScriptError>(parsed);
    EXPECT_EQ(e.line, c.line);
    // Only part of the message is compared, so some cases leave out the wording around it.
    EXPECT_NE(e.message.find(c.messagePart), std::string::npos) << e.message;
  }
}

// Files saved on other systems: CRLF or lone-CR line ends, a byte-order mark
// in front. Each gives the same commands on the same lines.
TEST(Automation, AnyLineEndAndALeadingByteOrderMarkParseAlike) {
  const std::vector<std::string> sources = {
      "wait 86400\n\npress btn a\ntype x y\n",
      "wait 86400\r\n\r\npress btn a\r\ntype x y\r\n",
      "wait 86400\r\rpress btn a\rtype x y",
      "\xEF\xBB\xBFwait 86400\n\npress btn a\ntype x y\n",
      "\xEF\xBB\xBFwait 86400\r\n\npress btn a\rtype x y\r\n",
  };
  for (const std::string& source : sources) {
    SCOPED_TRACE(source);
    auto parsed = engine::parseScript(source);
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
    const auto& c = std::get<Script>(parsed).commands;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, engine::kMaxWaitSeconds) << "a day of game time is still allowed";
    EXPECT_EQ(c[1].line, 3);
    EXPECT_EQ(c[1].text, "btn a");
    EXPECT_EQ(c[2].line, 4);
    EXPECT_EQ(c[2].text, "x y") << "no line end kept in typed text";
  }
}

// A bad line's text reaches the terminal: control characters and a NUL are
// escaped (never cut the message or drive the terminal), and a huge line is
// echoed short.
TEST(Automation, ABadLineIsEchoedEscapedAndShort) {
  struct Case {
    std::string source;
    std::string message;
  };
  // The s suffix keeps the text after the NUL, where a plain literal converted to std::string
  // would stop at "ju". Only the faulty word is quoted, so the " 1" after the escape sequence does
  // not appear. Overlong words are cut to kMaxShownTextBytes, with "..." added after the cut.
  const std::vector<Case> cases = {
      {"ju\0mp now\n"s, "unknown command: 'ju\\x00mp'"},
      {"\x1b]0;owned\x07 1\n", "unknown command: '\\x1b]0;owned\\x07'"},
      {"key F\x7f\n", "unknown key name: 'F\\x7f'"},
      {std::string(5'000'000, 'w') + "\n", "unknown command: '" + std::string(engine::kMaxShownTextBytes, 'w') + "...'"},
      {"wait " + std::string(1'000'000, '9') + "x\n",
       "bad number of seconds: '" + std::string(engine::kMaxShownTextBytes, '9') + "...'"},
  };
  for (const Case& c : cases) {
    // Traces the expected message instead of the source, which can be five million bytes long or
    // hold raw control characters.
    SCOPED_TRACE(c.message);
    auto parsed = engine::parseScript(c.source);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
    // The whole message is compared, so an unescaped byte or text beyond the cut would fail the
    // test.
    EXPECT_EQ(std::get<ScriptError>(parsed).message, c.message);
  }
}
