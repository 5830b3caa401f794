/*
 * Feeds small scripts to `parseScript` as strings and checks the variant it returns: a `Script`
 * with its commands in order, or a `ScriptError` with a line and a message. One test reads a valid
 * script field by field; the other runs a table of bad ones. The tests share no state, and no
 * command is executed.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/automation/script.h"

using engine::Script;
using engine::ScriptError;
using Kind = engine::ScriptCommand::Kind;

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
  // The streamed message is evaluated only on failure, so `std::get<ScriptError>` does not throw
  // when parsing succeeds.
  ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
  const auto& c = std::get<Script>(parsed).commands;
  // Twelve source lines give ten commands, since the comment and the blank line add none. It must
  // be an ASSERT: the indexing below would run past a shorter vector.
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[0].kind, Kind::Wait);
  EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].text, "btnright") << "indentation and CRLF are trimmed";
  EXPECT_EQ(c[3].text, "Button (1)") << "names may hold spaces";
  EXPECT_EQ(c[4].kind, Kind::Hold);
  EXPECT_EQ(c[4].text, "jumpbtn");
  EXPECT_DOUBLE_EQ(c[4].seconds, 0.25);
  // Only one space separates the word from its text; the second belongs to the text.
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
  // Non-finite, negative and partly numeric seconds such as `1s` are all refused.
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    auto parsed = engine::parseScript(c.source);
    // A failure here ends the whole test, leaving later cases unrun.
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
    const ScriptError& e = std::get<ScriptError>(parsed);
    EXPECT_EQ(e.line, c.line);
    // Matches a fragment, so the wording around it may change.
    EXPECT_NE(e.message.find(c.messagePart), std::string::npos) << e.message;
  }
}
