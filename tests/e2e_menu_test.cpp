// The menu on the real binary, headless: a first start, a language switch
// through the settings panel, and a hat that the next battle's hero wears.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "state/loadout.h"
#include "support/scene_dump_reading.h"
#include "support/script_run.h"

using zubly::test::find;
using zubly::test::ScriptRun;
using zubly::test::shown;
using zubly::test::text;

namespace {

// The game's system language comes from LANG.
std::string systemLanguage(const char* locale) { return std::string("LANG=") + locale + " LANGUAGE="; }

}  // namespace

TEST(EndToEndMenu, AFirstStartWritesEveryFileAndShowsTheMenu) {
  struct Case {
    const char* locale;
    const char *code, *nik, *title;
    int option;
  };
  const Case cases[] = {{"en_GB.UTF-8", "en", "nickname", "Lazy warrior", 0},
                        {"ru_RU.UTF-8", "ru", "твой ник", "Ленивый воин", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    ScriptRun run("menu-first");
    run.start("wait 0.2\ntap logo\nwait 0.2\ndump menu.json\n", "7", "", systemLanguage(c.locale));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.save("mon.txt"), "1000");
    EXPECT_EQ(run.save("toggle.txt"), "on");
    EXPECT_EQ(run.save("yaz.txt"), c.code);
    EXPECT_EQ(run.save("uro.txt"), "1");
    EXPECT_EQ(run.save("led.txt"), "25000");
    EXPECT_EQ(run.save("dop.txt"), "0");
    EXPECT_EQ(run.save("ima.txt"), "Zubly");
    EXPECT_EQ(run.save("hat.txt"), "1");

    const nlohmann::json menu = run.dump("menu.json");
    EXPECT_EQ(menu["scene"], "Scene1");
    EXPECT_EQ(text(menu, "text1"), "1000");
    EXPECT_EQ(text(menu, "nik"), c.nik);
    EXPECT_EQ(text(menu, "nameuro"), c.title);
    EXPECT_EQ(text(menu, "zvannum"), "1");
    EXPECT_EQ(text(menu, "price"), "3000");
    EXPECT_EQ(text(menu, "top"), "???") << "the tests keep the game offline";
    EXPECT_EQ(text(menu, "text2"), "Zubly");
    EXPECT_EQ((*find(menu, "Drop"))["dropdown"], c.option);
    EXPECT_EQ((*find(menu, "checkbox"))["toggle"], true);
    EXPECT_TRUE(shown(menu, "hat1"));
    EXPECT_TRUE(shown(menu, "Facebook"));
    EXPECT_FALSE(shown(menu, "Setting"));
  }
}

// The player opens the settings, types a new nickname, picks Russian and
// saves; the next start comes up in Russian with that nickname.
TEST(EndToEndMenu, TheLanguageSwitchesThroughTheSettingsPanel) {
  ScriptRun run("menu-language");
  const std::string script =
      "wait 0.2\ntap settings\ntap InputF\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
      "key Backspace\ntype Пётр\nkey Return\ntap Drop\nchoose Drop 1\ntap savesettings\nwait 0.1\n"
      "dump saved.json\n";
  run.start(script, "7", "--scene Scene1", systemLanguage("en_US.UTF-8"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.save("yaz.txt"), "ru");
  EXPECT_EQ(run.save("ima.txt"), "Пётр");
  EXPECT_EQ(run.save("toggle.txt"), "on");
  const nlohmann::json saved = run.dump("saved.json");
  EXPECT_FALSE(shown(saved, "Setting"));
  EXPECT_EQ(text(saved, "text2"), "Пётр");
  EXPECT_EQ(text(saved, "follow"), "Музыка");
  EXPECT_EQ(text(saved, "hats"), "Зубли нравятся крутые шляпки") << "the settings panel's own copy";

  run.start("wait 0.2\ndump next.json\n", "8", "--scene Scene1", systemLanguage("en_US.UTF-8"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json next = run.dump("next.json");
  EXPECT_EQ(text(next, "hats"), "Зубли любит быть стильным");
  EXPECT_EQ(text(next, "text2"), "Пётр");
  EXPECT_EQ((*find(next, "Drop"))["dropdown"], 1);
}

// A hat chosen in the wardrobe is the one the hero wears in the next battle.
TEST(EndToEndMenu, TheNextBattlesHeroWearsTheHatChosenInTheWardrobe) {
  ScriptRun run("menu-hat");
  run.start("wait 0.2\ntap wardrobebtn\ntap hatbtn7\ntap closewardrobe\nwait 0.1\ndump menu.json\n", "7",
            "--scene Scene1");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.save("hat.txt"), "7");
  const nlohmann::json menu = run.dump("menu.json");
  EXPECT_TRUE(shown(menu, "hat7"));
  EXPECT_FALSE(shown(menu, "hat1"));

  // After the hero's 1.5 s at the start, when it carries its hats along.
  run.start("wait 1.7\ndump battle.json\n", "7", "--scene map1");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json battle = run.dump("battle.json");
  const nlohmann::json* hero = find(battle, "hero");
  ASSERT_NE(hero, nullptr);
  // The hats shown at the hero's own carry places (the bots carry hats of
  // their own, at their places).
  std::vector<std::string> worn;
  for (const auto& o : battle["objects"]) {
    if (o["shown"] != true) continue;
    for (const zubly::loadout::Hat& h : zubly::loadout::kHats) {
      if (o["name"] != h.name) continue;
      const double dy = o["position"][1].get<double>() - (*hero)["position"][1].get<double>();
      const double dx = o["position"][0].get<double>() - (*hero)["position"][0].get<double>();
      const bool atPlace = std::abs(dy - h.carry.y) < 0.02 &&
                           (std::abs(dx - h.carry.leftX) < 0.02 || std::abs(dx - h.carry.rightX) < 0.02);
      if (atPlace) worn.push_back(h.name);
    }
  }
  EXPECT_EQ(worn, std::vector<std::string>{"hat7"});
}

// The hat offer's button shows a rewarded video; watched to its end, its
// reward puts the offer away, which unlocks the hats for good.
TEST(EndToEndMenu, AWatchedVideoUnlocksTheHatsForGood) {
  ScriptRun run("menu-hat-offer");
  run.start("wait 1.5\ntap wardrobebtn\ntap adhatbtn\nwait 7\ndump after.json\n", "7", "--scene Scene1");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.save("dop.txt"), "1");
  const nlohmann::json after = run.dump("after.json");
  EXPECT_FALSE(shown(after, "adhat"));
  EXPECT_TRUE(shown(after, "hatbtn11"));

  run.start("wait 0.2\ntap wardrobebtn\ndump next.json\n", "8", "--scene Scene1");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(shown(run.dump("next.json"), "adhat"));
}
