// The tuning list: overrides as the command line and a file give them, their
// effect on the built scene and on the simulator's lines, and the defaults
// coming back afterwards.
#include "state/tuning_list.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "hero_fixture.h"
#include "sim/battle_report.h"
#include "sim/simulate.h"
#include "support/source_assets.h"

namespace tuning = zubly::tuning;

namespace {

// Parses each text on its own. One that does not parse fails the calling test but is left out of
// the result, so the list can come back shorter than the input while the test runs on.
std::vector<tuning::Override> overrides(std::initializer_list<const char*> texts) {
  std::vector<tuning::Override> out;
  for (const char* t : texts) {
    auto parsed = tuning::parseOverride(t);
    EXPECT_TRUE(std::holds_alternative<tuning::Override>(parsed)) << t;
    if (auto* o = std::get_if<tuning::Override>(&parsed)) out.push_back(*o);
  }
  return out;
}

// Every call uses the same map, battle count and seed, so two calls differ only in `tuned` and
// their lines can be compared one to one. A failed run is reported with what it wrote to `err`.
std::vector<std::string> simulate(const std::vector<tuning::Override>& tuned) {
  std::ostringstream out, err;
  const int rc = zubly::sim::runSimulation(
      {.assets = zubly::test::sourceAssets(), .map = "map1", .battles = 2, .seed = 3, .tuning = tuned}, out, err);
  EXPECT_EQ(rc, 0) << err.str();
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(TuningList, RowsHaveOneNameEachAndSayWhatTheyDo) {
  std::set<std::string> names;
  for (const tuning::Row& r : tuning::rows()) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(names.insert(r.name).second) << "named twice";
    EXPECT_NE(std::string(r.what), "");
    // Compares addresses: the lookup has to return the very row that rows() holds, so an equal
    // copy would fail.
    EXPECT_EQ(tuning::findRow(r.name), &r);
  }
  EXPECT_GT(names.size(), 100u);
  EXPECT_EQ(tuning::findRow("hero.Mass"), nullptr);  // names are compared exactly
}

TEST(TuningList, OverridesAreCheckedAgainstTheirRows) {
  struct Case {
    const char* text;
    bool good;
    const char* named;  // what the message must name
  };
  // Spaces may surround the equals sign or follow a comma. Zero is good for a friction but not for
  // a mass, so the allowed range belongs to the row.
  const Case cases[] = {
      {"hero.mass=4.2", true, ""},
      {"hero.mass = 4.2", true, ""},
      {"hero.sprite=0.5,0.7", true, ""},
      {"marker.at=0, 0.7, -0.3", true, ""},
      {"depth.water=-3", true, ""},
      {"hero.friction=0", true, ""},
      {"art.jumper_tint=1,1,1,0.5", true, ""},
      {"hero.mass", false, "NAME=VALUE"},
      {"nothing.here=1", false, "nothing.here"},
      {"=1", false, "no tuning value"},
      {"hero.mass=", false, "hero.mass"},
      {"hero.mass=heavy", false, "heavy"},
      {"hero.mass=4kg", false, "4kg"},
      {"hero.mass=0", false, "hero.mass"},  // a body needs a mass
      {"hero.mass=-1", false, "hero.mass"},
      {"hero.mass=nan", false, "nan"},
      {"hero.mass=inf", false, "inf"},
      {"hero.mass=1e300", false, "1e300"},  // no float holds it
      {"hero.friction=-0.1", false, "hero.friction"},
      {"hero.sprite=0.5", false, "x,y"},
      {"hero.sprite=0.5,0.7,1", false, "hero.sprite"},
      {"hero.sprite=0.5,", false, "hero.sprite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = tuning::parseOverride(c.text);
    // An ASSERT, since std::get below would throw on the wrong alternative; the first mismatch
    // therefore ends the test and later cases are not tried.
    ASSERT_EQ(std::holds_alternative<tuning::Override>(parsed), c.good);
    if (!c.good) {
      const std::string& message = std::get<std::string>(parsed);
      EXPECT_NE(message.find(c.named), std::string::npos) << message;
    }
  }
}

TEST(TuningList, AFileHoldsOneOverrideALine) {
  // Mixes CRLF, LF and a lone CR as line ends, with a blank line and no end on the last line. The
  // lone CR matters: were it not a line end, the comment `# heavier` would swallow the camera
  // override and the list would hold two entries, not three.
  auto good = tuning::parseOverrides("# feel\r\nhero.mass=4\r\n\n  bot.mass = 6  # heavier\rcamera.start_view=5");
  ASSERT_TRUE(std::holds_alternative<std::vector<tuning::Override>>(good)) << std::get<std::string>(good);
  const auto& list = std::get<std::vector<tuning::Override>>(good);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(tuning::describe(list), "hero.mass=4, bot.mass=6, camera.start_view=5");

  // Comment lines count too: the bad value is the second override but stands on the third line.
  auto bad = tuning::parseOverrides("hero.mass=4\n# fine\nhero.width=wide\nbot.mass=6\n");
  ASSERT_TRUE(std::holds_alternative<std::string>(bad));
  EXPECT_EQ(std::get<std::string>(bad).rfind("line 3: ", 0), 0u) << std::get<std::string>(bad);

  auto empty = tuning::parseOverrides("");
  ASSERT_TRUE(std::holds_alternative<std::vector<tuning::Override>>(empty));
  EXPECT_TRUE(std::get<std::vector<tuning::Override>>(empty).empty());
}

TEST(TuningList, TheLastOverrideOfARowWins) {
  const auto list = overrides({"hero.mass=4", "bot.mass=6", "hero.mass=5"});
  // hero.mass keeps the place of its first mention but takes its last value, 5.
  EXPECT_EQ(tuning::describe(list), "hero.mass=5, bot.mass=6");
  {
    const tuning::TunedScope scope(list);
    EXPECT_FLOAT_EQ(tuning::kHeroMass, 5.0f);
    EXPECT_FLOAT_EQ(tuning::kBotMass, 6.0f);
  }
  EXPECT_FLOAT_EQ(tuning::kHeroMass, 3.8f);  // the list's defaults are back
  EXPECT_FLOAT_EQ(tuning::kBotMass, 5.5f);
}

TEST(TuningList, TheHeroIsBuiltWithTheTunedBody) {
  // Must come before the arena, which builds the hero's body with the values in force at that
  // moment.
  const tuning::TunedScope scope(overrides({"hero.mass=4.75", "hero.sprite=0.7,0.8"}));
  herotest::Arena arena;
  EXPECT_FLOAT_EQ(arena.body().mass(), 4.75f);
  EXPECT_FLOAT_EQ(tuning::kBotSpriteSize.x, 0.7f);  // the bots share the hero's drawn size
}

TEST(TuningList, TheSimulatorSaysWhenARunWasTuned) {
  const std::vector<std::string> plain = simulate({});
  const std::vector<std::string> same = simulate(overrides({"hero.mass=3.8"}));  // the default, given again
  const std::vector<std::string> heavy = simulate(overrides({"hero.mass=9", "bot.mass=2"}));
  ASSERT_EQ(plain.size(), 3u);
  ASSERT_EQ(same.size(), 3u);
  ASSERT_EQ(heavy.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(same[i], plain[i] + "; tuned");
    auto r = zubly::sim::parseBattleLine(same[i]);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->tuned);
    EXPECT_FALSE(zubly::sim::parseBattleLine(plain[i])->tuned);
  }
  // Compared with `same` and not `plain`: both runs are tuned, so the tuned mark alone cannot make
  // the lines differ.
  EXPECT_NE(heavy[0], same[0]) << "a heavier hero and lighter bots play another battle";
  auto s = zubly::sim::parseSummaryLine(heavy[2]);
  ASSERT_TRUE(s) << heavy[2];
  EXPECT_EQ(s->tuned, "hero.mass=9, bot.mass=2");
  EXPECT_EQ(zubly::sim::parseSummaryLine(plain[2])->tuned, "");
  EXPECT_FLOAT_EQ(tuning::kHeroMass, 3.8f);  // the run leaves the defaults behind
}
