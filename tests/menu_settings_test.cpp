// The settings panel of the real menu: its save applies and stores all three
// settings, with its own copy of the captions.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/menu_captions.h"
#include "menu_fixture.h"

using menutest::MenuRig;

namespace {

// Goes through the panel as a player would: open it, fill in the three widgets, then press save.
// The widgets must be set before the last release, because callers check files and labels straight
// after it. Language is the drop-down's index: 0 stores "en", 1 stores "ru".
void save(MenuRig& rig, bool music, const std::string& nickname, int language) {
  rig.release("settings");
  EXPECT_TRUE(rig.shown("Setting"));
  rig.object("checkbox").get<engine::Toggle>()->isOn = music;
  rig.object("InputF").get<engine::InputField>()->setText(nickname);
  rig.object("Drop").get<engine::Dropdown>()->value = language;
  rig.release("savesettings");
}

}  // namespace

TEST(MenuSettings, SaveStoresAndAppliesAllThreeAndClosesThePanel) {
  struct Case {
    bool music;
    std::string nickname;
    int language;
    const char *code, *follow;
  };
  const Case cases[] = {
      {true, "Пётр", 1, "ru", "Музыка"},
      {false, "", 0, "en", "Music"},  // an empty nickname is allowed
      {true, "Zubly", 0, "en", "Music"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickname + " " + c.code);
    // A new rig for each case, so no file, caption or music state left by one save can satisfy the
    // checks of the next.
    MenuRig rig;
    rig.start();
    save(rig, c.music, c.nickname, c.language);
    EXPECT_EQ(rig.file("/toggle.txt"), c.music ? "on" : "off");
    EXPECT_EQ(rig.file("/ima.txt"), c.nickname);
    EXPECT_EQ(rig.file("/yaz.txt"), c.code);
    EXPECT_EQ(rig.text("text2"), c.nickname);
    // One caption stands for the language being applied at once: index 1 must turn it into
    // "Музыка" without another start-up.
    EXPECT_EQ(rig.text("follow"), c.follow);
    EXPECT_FALSE(rig.active("Setting"));
    EXPECT_EQ(rig.music().playing(), c.music);
  }
}

TEST(MenuSettings, MusicOffPausesAndOnAgainResumes) {
  MenuRig rig;
  rig.start();
  // Without this the pause check below would also pass for music that had never started.
  ASSERT_TRUE(rig.music().playing());
  save(rig, false, "Zubly", 0);
  EXPECT_FALSE(rig.music().playing());
  EXPECT_EQ(rig.file("/toggle.txt"), "off");
  rig.revisit();
  EXPECT_FALSE(rig.music().playing()) << "the next start-up leaves the music alone";
  EXPECT_FALSE(rig.toggleOn());
  save(rig, true, "Zubly", 0);
  // No start-up lies between the save and this check, so the save itself must set the music going
  // again.
  EXPECT_TRUE(rig.music().playing());
  EXPECT_EQ(rig.file("/toggle.txt"), "on");
  EXPECT_TRUE(rig.toggleOn());
}

// The settings panel's copy differs in four captions; the next start-up
// brings the menu controller's back. Its rank titles use the plain Russian
// spelling for the next rank.
TEST(MenuSettings, ItsCopyOfTheCaptionsAndTitles) {
  MenuRig rig;
  rig.write("/yaz.txt", "ru");
  // Rank 2 makes rank 3 the next one, whose Russian title is spelled differently in the two
  // copies.
  rig.write("/uro.txt", "2");
  rig.start();
  EXPECT_EQ(rig.text("firsttextfortune"), "Крути колесо и забирай монеты");
  EXPECT_EQ(rig.text("zvan2opis2"), "фанат Бринс");
  // The language was Russian already, so the captions that change here come from the panel's copy
  // and not from a language switch.
  save(rig, true, "Zubly", 1);
  EXPECT_EQ(rig.text("firsttextfortune"), "Крути колесо. Испытай удачу!");
  EXPECT_EQ(rig.text("hats"), "Зубли нравятся крутые шляпки");
  EXPECT_EQ(rig.text("nocoin"), "Не хватает монет. Крути фортуну, чтобы заработать монеты");
  EXPECT_EQ(rig.text("ranktext"), "Ну же, прокачай Зубли и открой новые режимы боя");
  EXPECT_EQ(rig.text("zvan2opis2"), "фанат бринс");
  EXPECT_EQ(rig.text("nameuro"), "коротышка");
  EXPECT_EQ(rig.text("zvannum"), "2") << "numbers, price and badges are not touched";
  save(rig, true, "Zubly", 0);
  EXPECT_EQ(rig.text("hats"), "Zubly loves a lot of hats");
  EXPECT_EQ(rig.text("ranktext"), "Come on, upgrade yourself and unlock new battle modes");
  EXPECT_EQ(rig.text("zvan2opis2"), "Tarvo fan");
  // The save above stored "en"; without this line the next visit would show English captions.
  rig.write("/yaz.txt", "ru");
  rig.revisit();
  EXPECT_EQ(rig.text("hats"), "Зубли любит быть стильным");
  EXPECT_EQ(rig.text("zvan2opis2"), "фанат Бринс");
}

TEST(MenuSettings, RankTenAfterASave) {
  MenuRig rig;
  // Ten is the top rank, so the save has to fill in the highest-rank line as well as the title.
  rig.write("/uro.txt", "10");
  rig.start();
  save(rig, true, "Zubly", 1);
  EXPECT_EQ(rig.text("nameuro"), "Иллюминат");
  EXPECT_EQ(rig.text("highlevel"), "Высшее звание");
}

// A save draws the bubble's line from the settings panel's own list.
TEST(MenuSettings, ASaveDrawsALineOfItsOwnList) {
  for (int language : {0, 1}) {
    MenuRig rig;
    rig.start();
    save(rig, true, "Zubly", language);
    // Kept in one variable so that the search and its end test use the same list.
    const auto lines = zubly::captions::speech(zubly::CaptionCopy::Settings,
                                               language == 0 ? zubly::Language::English : zubly::Language::Russian);
    EXPECT_NE(std::find(lines.begin(), lines.end(), rig.text("zublytext")), lines.end()) << rig.text("zublytext");
  }
}
