// The menu's start-up on the real "Scene1": the save files it writes, the
// status it shows, and what a missing or odd value leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "menu/menu_captions.h"
#include "menu_fixture.h"

using menutest::MenuRig;

namespace {

bool isLineOf(const std::string& line, const zubly::captions::Lines& lines) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(MenuStartup, FirstStartWritesTheEightFilesAndShowsTheDefaults) {
  struct Case {
    const char* system;  // the device's language
    bool online;
    const char* code;
    int option;
    const char* nickCaption;
    const char* title;
    const char* nextTitle;
    const char* place;
  };
  const Case cases[] = {
      {"en_US", true, "en", 0, "nickname", "Lazy warrior", "Shorty", "24000"},
      {"en_US", false, "en", 0, "nickname", "Lazy warrior", "Shorty", "???"},
      {"ru_RU", true, "ru", 1, "твой ник", "Ленивый воин", "коротышка", "24000"},
      {"be", false, "ru", 1, "твой ник", "Ленивый воин", "коротышка", "???"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + (c.online ? " online" : " offline"));
    MenuRig rig;
    rig.systemLanguages = {c.system};
    rig.http = std::make_shared<menutest::FakeHttp>(c.online ? menutest::onlineAnswer() : menutest::offlineAnswer());
    rig.start();

    EXPECT_EQ(rig.file("/mon.txt"), "1000");
    EXPECT_EQ(rig.file("/toggle.txt"), "on");
    EXPECT_EQ(rig.file("/yaz.txt"), c.code);
    EXPECT_EQ(rig.file("/uro.txt"), "1");
    EXPECT_EQ(rig.file("/led.txt"), "25000") << "the scene's base, undrawn";
    EXPECT_EQ(rig.file("/dop.txt"), "0");
    EXPECT_EQ(rig.file("/ima.txt"), "Zubly");
    EXPECT_EQ(rig.file("/hat.txt"), "1");

    EXPECT_EQ(rig.text("text1"), "1000");
    EXPECT_TRUE(rig.toggleOn());
    EXPECT_TRUE(rig.music().playing());
    EXPECT_EQ(rig.dropdown(), c.option);
    EXPECT_EQ(rig.text("nik"), c.nickCaption);
    EXPECT_EQ(rig.text("zvannum"), "1");
    EXPECT_EQ(rig.text("zvannum2"), "2");
    EXPECT_EQ(rig.text("price"), "3000");
    EXPECT_EQ(rig.text("nameuro"), c.title);
    EXPECT_EQ(rig.text("zvanopis2"), c.title);
    EXPECT_EQ(rig.text("zvan2opis2"), c.nextTitle);
    EXPECT_TRUE(rig.active("uro1"));
    EXPECT_TRUE(rig.active("nextlevelpanel"));
    EXPECT_EQ(rig.text("top"), c.place);
    EXPECT_EQ(rig.text("wini"), "1000");
    EXPECT_TRUE(rig.active("adhat"));
    EXPECT_EQ(rig.text("text2"), "Zubly");
    EXPECT_EQ(rig.nicknameField(), "Zubly");
    EXPECT_EQ(rig.hatsShown(), std::vector<std::string>{"hat1"});
    const auto& lines = c.option == 0 ? zubly::captions::kSpeechEnglish : zubly::captions::kSpeechRussian;
    EXPECT_TRUE(isLineOf(rig.text("zublytext"), lines)) << rig.text("zublytext");
  }
}

// A file deleted between two runs comes back alone; the others stay.
TEST(MenuStartup, ADeletedFileComesBackAloneWithItsDefault) {
  MenuRig rig;
  rig.write("/mon.txt", "4321");
  rig.write("/uro.txt", "4");
  rig.start();
  std::filesystem::remove(rig.folder.path() + "/uro.txt");
  rig.write("/hat.txt", "5");
  rig.revisit();
  EXPECT_EQ(rig.file("/uro.txt"), "1");
  EXPECT_EQ(rig.file("/mon.txt"), "4321") << "the coins stay";
  EXPECT_EQ(rig.file("/hat.txt"), "5");
  EXPECT_EQ(rig.text("zvannum"), "1");
  EXPECT_EQ(rig.text("text1"), "4321");
}

TEST(MenuStartup, RankDisplayFollowsTheLadderInBothLanguages) {
  struct Case {
    const char* rank;
    const char* language;
    const char *number, *next, *price, *title, *nextTitle, *highest;
    bool nextPanel;
    const char* badge;
  };
  const Case cases[] = {
      {"1", "en", "1", "2", "3000", "Lazy warrior", "Shorty", "", true, "uro1"},
      {"2", "ru", "2", "3", "4500", "коротышка", "фанат Бринс", "", true, "uro2"},
      {"3", "ru", "3", "4", "6000", "фанат бринс", "Дарт Вейдер", "", true, "uro3"},
      {"9", "en", "9", "10", "32000", "Peppa pig", "Illuminati", "", true, "uro9"},
      {"10", "en", "10", "2", "3000", "Illuminati", "Shorty", "Highest rank", false, "uro10"},
      {"10", "ru", "10", "2", "3000", "Иллюминат", "Shorty", "Высшее звание", false, "uro10"},
      // Outside the ladder: the rank-1 card, badge and all, in the language.
      {"0", "en", "1", "2", "3000", "Lazy warrior", "Shorty", "", true, "uro1"},
      {"11", "ru", "1", "2", "3000", "Ленивый воин", "коротышка", "", true, "uro1"},
      {"-1", "en", "1", "2", "3000", "Lazy warrior", "Shorty", "", true, "uro1"},
      {"99", "en", "1", "2", "3000", "Lazy warrior", "Shorty", "", true, "uro1"},
      {"abc", "ru", "1", "2", "3000", "Ленивый воин", "коротышка", "", true, "uro1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("rank ") + c.rank + " " + c.language);
    MenuRig rig;
    rig.write("/uro.txt", c.rank);
    rig.write("/yaz.txt", c.language);
    rig.start();
    EXPECT_EQ(rig.text("zvannum"), c.number);
    EXPECT_EQ(rig.text("zvannum2"), c.next);
    EXPECT_EQ(rig.text("price"), c.price);
    EXPECT_EQ(rig.text("nameuro"), c.title);
    EXPECT_EQ(rig.text("zvanopis2"), c.title);
    EXPECT_EQ(rig.text("zvan2opis2"), c.nextTitle);
    EXPECT_EQ(rig.text("highlevel"), c.highest);
    EXPECT_EQ(rig.active("nextlevelpanel"), c.nextPanel);
    EXPECT_EQ(rig.badgesShown(), c.badge ? std::vector<std::string>{c.badge} : std::vector<std::string>{});
    EXPECT_EQ(rig.file("/uro.txt"), c.rank) << "a present file is never rewritten";
  }
}

// A new language file with a kept rank file: the rank's own titles in the
// device's language, not rank 1's.
TEST(MenuStartup, ANewLanguageNamesTheKeptRank) {
  MenuRig rig;
  rig.systemLanguages = {"uk_UA"};
  rig.write("/uro.txt", "5");
  rig.start();
  EXPECT_EQ(rig.file("/yaz.txt"), "ru");
  EXPECT_EQ(rig.text("nameuro"), "Отец Зармона");
  EXPECT_EQ(rig.text("zvan2opis2"), "Губка Боб");
  EXPECT_EQ(rig.text("zvannum"), "5");
}

// A language word other than "en" and "ru" leaves every caption, the
// drop-down and the titles as the scene has them: readable English.
TEST(MenuStartup, AnotherLanguageWordLeavesTheScenesCaptions) {
  MenuRig rig;
  rig.write("/yaz.txt", "de");
  rig.write("/uro.txt", "4");
  rig.start();
  EXPECT_EQ(rig.camera().lastWord(), "de");
  EXPECT_EQ(rig.dropdown(), 0);
  for (const zubly::captions::Row& row : zubly::captions::kRows) EXPECT_EQ(rig.text(row.name), row.english) << row.name;
  EXPECT_EQ(rig.text("zublytext"), "I like you. Let's play?");
  EXPECT_EQ(rig.text("nameuro"), "Lazy warrior") << "the titles follow the language word";
  EXPECT_EQ(rig.text("zvannum"), "4") << "the numbers do not";
  EXPECT_EQ(rig.file("/yaz.txt"), "de");
}

TEST(MenuStartup, MusicFollowsItsFile) {
  struct Case {
    const char* stored;
    bool toggle, plays;
  };
  const Case cases[] = {{"on", true, true}, {"off", false, false}, {"On", true, false}, {"", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.stored + "'");
    MenuRig rig;
    rig.write("/toggle.txt", c.stored);
    rig.start();
    EXPECT_EQ(rig.toggleOn(), c.toggle);
    EXPECT_EQ(rig.music().playing(), c.plays);
    EXPECT_EQ(rig.audio->count("music"), c.plays ? 1 : 0);
    EXPECT_EQ(rig.file("/toggle.txt"), c.stored);
  }
}

TEST(MenuStartup, HatOfferAndStoredHat) {
  struct Case {
    const char* hat;
    std::vector<std::string> shown;
    const char* flag;
    bool offer;
  };
  const Case cases[] = {
      {"1", {"hat1"}, "0", true},  {"11", {"hat11"}, "1", false},
      {"7", {"hat7"}, "2", true},   // a flag other than 0 or 1 leaves the offer as the scene has it
      {"0", {"hat1"}, "1", false},  // a hat outside 1 to 11 leaves the scene's hat
      {"12", {"hat1"}, "0", true}, {"hat", {"hat1"}, "x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("hat ") + c.hat + ", flag " + c.flag);
    MenuRig rig;
    rig.write("/hat.txt", c.hat);
    rig.write("/dop.txt", c.flag);
    rig.start();
    EXPECT_EQ(rig.hatsShown(), c.shown);
    EXPECT_EQ(rig.active("adhat"), c.offer);
    EXPECT_EQ(rig.file("/hat.txt"), c.hat);
  }
}

// The nickname is one line of valid UTF-8 of at most 16 characters, on the
// label and in the field alike; an empty file gives an empty nickname.
TEST(MenuStartup, NicknameIsOneCleanLine) {
  struct Case {
    std::string stored, shown;
  };
  const Case cases[] = {
      {"", ""},
      {"Зубли", "Зубли"},
      {"first\nsecond", "first"},
      {"Tab\there\x1b[2J", "Tabhere[2J"},
      {"Bad\xFF\xC3 bytes", "Bad bytes"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    MenuRig rig;
    rig.write("/ima.txt", c.stored);
    rig.start();
    EXPECT_EQ(rig.text("text2"), c.shown);
    EXPECT_EQ(rig.nicknameField(), c.shown);
    EXPECT_EQ(rig.file("/ima.txt"), c.stored) << "the file is left as it is";
  }
}

// The coin label shows the file's line as stored; a line that is no number
// shows the balance that every coin change counts from: the default.
TEST(MenuStartup, CoinLabel) {
  struct Case {
    std::string stored, shown;
  };
  const Case cases[] = {{"850", "850"},   {"-20", "-20"}, {" 77 ", " 77 "},       {"2147483647", "2147483647"},
                        {"lots", "1000"}, {"", "1000"},   {"99999999999", "1000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    MenuRig rig;
    rig.write("/mon.txt", c.stored);
    rig.start();
    EXPECT_EQ(rig.text("text1"), c.shown);
    EXPECT_EQ(rig.text("wini"), c.shown);
    EXPECT_EQ(rig.file("/mon.txt"), c.stored);
  }
}

// Each visit draws the stored base afresh around the scene's: one of the
// three draws, so it never drifts away.
TEST(MenuStartup, RatingBaseIsDrawnAroundTheScenesAtEveryVisit) {
  std::set<int> bases;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    MenuRig rig;
    rig.seed = seed;
    rig.write("/led.txt", "999999");
    rig.start();
    const int base = std::stoi(*rig.file("/led.txt"));
    EXPECT_GE(base, 25000 - 137);
    EXPECT_LE(base, 25000 + 176);
    EXPECT_EQ(rig.camera().topscore, base);
    EXPECT_EQ(rig.text("top"), std::to_string(base - 1000));
    bases.insert(base);
  }
  EXPECT_TRUE(bases.count(25000)) << "the third draw keeps the base";
  EXPECT_GT(bases.size(), 10u);
}

TEST(MenuRating, PlaceWordOrNumber) {
  struct Case {
    const char* base;
    const char* coins;
    const char* online;  // what `top` shows online
  };
  const Case cases[] = {
      {"25000", "1000", "24000"},
      {"1900", "800", "1100"},  // 800 coins, 100 or more below the base: the place
      {"1899", "799", ":("},    // 799 coins: a sad face
      {"900", "800", "100"},
      {"899", "800", "TOP100"},  // within 99: TOP100
      {"25000", "24901", "TOP100"},
      {"25000", "30000", "TOP100"},
      {"25000", "2147483647", "TOP100"},
      // Coins and bases at the 32-bit limits, where a 32-bit difference
      // would wrap: a far place stays far, a place above the base stays in.
      {"2147483647", "-2147483648", ":("},
      {"2147483647", "1000", "2147482647"},
      {"-2147483648", "1000", "TOP100"},
      {"-2147483648", "2147483647", "TOP100"},
      {"-2147483648", "-2147483648", "TOP100"},
      {"25000", "lots", "24000"},  // the label shows the default 1000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("base ") + c.base + ", coins " + c.coins);
    for (bool online : {true, false}) {
      MenuRig rig;
      rig.http = std::make_shared<menutest::FakeHttp>(online ? menutest::onlineAnswer() : menutest::offlineAnswer());
      rig.write("/mon.txt", c.coins);
      rig.start();
      rig.write("/led.txt", c.base);
      rig.camera().refreshtop();
      EXPECT_EQ(rig.text("top"), online ? c.online : "???");
      EXPECT_EQ(rig.text("wini"), rig.text("text1"));
      EXPECT_EQ(std::to_string(rig.camera().topscore), c.base);
    }
  }
}
