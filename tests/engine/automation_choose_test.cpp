// The script command that chooses a drop-down's option.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/automation/script.h"
#include "platform/automation/script_runner.h"
#include "platform/frontend/pointer_router.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"

using Kind = engine::ScriptCommand::Kind;

// The last word is the option and everything before it is the name, which is how "Language list 0"
// splits without quotes.
TEST(Automation, ChooseTakesAnObjectNameAndAnOptionNumber) {
  auto parsed = engine::parseScript("choose Drop 1\nchoose Language list 0\n");
  // gtest evaluates the streamed message only on failure, so std::get on the error alternative
  // does not throw after a successful parse.
  ASSERT_TRUE(std::holds_alternative<engine::Script>(parsed)) << std::get<engine::ScriptError>(parsed).message;
  const auto& c = std::get<engine::Script>(parsed).commands;
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].kind, Kind::Choose);
  EXPECT_EQ(c[0].text, "Drop");
  EXPECT_EQ(c[0].option, 1);
  EXPECT_EQ(c[1].text, "Language list") << "names may hold spaces";
  EXPECT_EQ(c[1].option, 0);

  struct Case {
    const char* source;
    const char* message;
  };
  const Case bad[] = {
      {"choose\n", "choose needs an object name and an option number"},
      {"choose Drop\n", "choose needs an object name and an option number"},
      {"choose Drop one\n", "bad option number: 'one'"},
      {"choose Drop -1\n", "bad option number: '-1'"},
      {"choose Drop 1.5\n", "bad option number: '1.5'"},
  };
  for (const Case& b : bad) {
    SCOPED_TRACE(b.source);
    auto result = engine::parseScript(b.source);
    ASSERT_TRUE(std::holds_alternative<engine::ScriptError>(result));
    EXPECT_EQ(std::get<engine::ScriptError>(result).message, b.message);
  }
}

TEST(Automation, ChooseSetsTheShownDropDownAndFailsOnAnythingElse) {
  struct Case {
    const char* script;
    int value;          // the drop-down's option afterwards
    const char* error;  // the failure, if any
  };
  // The drop-down has options 0 and 1, so 2 is just out of range. "Hidden" has a drop-down but is
  // inactive, and "label" is active but has no drop-down. Each failure must leave the value at 0.
  const Case cases[] = {
      {"choose Drop 1\n", 1, ""},
      {"choose Drop 2\n", 0, "script t.txt line 1: 'Drop' has no option 2"},
      {"choose Hidden 1\n", 0, "script t.txt line 1: no shown drop-down named 'Hidden'"},
      {"choose label 1\n", 0, "script t.txt line 1: no shown drop-down named 'label'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    engine::Game game;
    game.log().setEcho(false);
    auto& drop = game.create("Drop").add<engine::Dropdown>(std::vector<std::string>{"English", "Русский"});
    // Opened by hand so that the check after a successful choice can see the list close.
    drop.open = true;
    engine::Object& hidden = game.create("Hidden");
    hidden.add<engine::Dropdown>(std::vector<std::string>{"a", "b"});
    hidden.setActive(false);
    game.create("label").add<engine::TextLabel>("not a drop-down");
    engine::PointerRouter pointers;
    engine::ScriptRunner runner(std::get<engine::Script>(engine::parseScript(c.script)),
                                {.scriptName = "t.txt", .pointers = &pointers, .endWhenDone = true});
    // Capturing stderr keeps the expected failures out of the test output; the captured text is
    // dropped, as the error is read from the runner. The loop ends when beforeFrame returns false,
    // before another frame is run.
    testing::internal::CaptureStderr();
    while (runner.beforeFrame(game)) game.frame();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(runner.error(), c.error);
    EXPECT_EQ(drop.value, c.value);
    // The error text is never null here, and an empty one marks the case that should succeed.
    if (!*c.error) {
      EXPECT_FALSE(drop.open) << "choosing closes the list";
    }
  }
}
