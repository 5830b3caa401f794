// The rank shop's buy button on the real "Scene1": what a press buys, what
// it takes from the coin file, and what the shop and the rank card show
// after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menu_fixture.h"
#include "state/save_files.h"

using menutest::MenuRig;

namespace {

// The menu started and the rank shop opened from the rank card, as a player
// reaches the buy button.
void openShop(MenuRig& rig) {
  rig.start();
  rig.release("rankcard");
}

}  // namespace

TEST(MenuRankPurchase, APressBuysTheOfferedRankWhenTheCoinLabelCoversIt) {
  struct Case {
    const char* name;
    const char *rank, *coins;  // the files at the menu's start-up
    int presses;
    const char *rankAfter, *coinsAfter;
    const char *zvannum, *zvannum2, *price;
    const char* badges;
    bool bought;  // the new-rank message, else the too-few-coins one
    bool nextPanel;
  };
  const Case cases[] = {
      {"one coin short", "1", "2999", 1, "1", "2999", "1", "2", "3000", "uro1", false, true},
      {"exactly the price", "1", "3000", 1, "2", "0", "2", "3", "4500", "uro2", true, true},
      {"coins for several ranks", "1", "100000", 1, "2", "97000", "2", "3", "4500", "uro2", true, true},
      {"a rank a press", "1", "100000", 3, "4", "86500", "4", "5", "8500", "uro4", true, true},
      {"the highest rank", "9", "40000", 1, "10", "8000", "10", "10", "32000", "uro10", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuRig rig;
    rig.write("/uro.txt", c.rank);
    rig.write("/mon.txt", c.coins);
    rig.write("/yaz.txt", "en");
    openShop(rig);
    ASSERT_TRUE(rig.shown("buybtn"));
    for (int i = 0; i < c.presses; ++i) rig.release("buybtn");
    EXPECT_EQ(rig.file("/uro.txt"), c.rankAfter);
    EXPECT_EQ(rig.file("/mon.txt"), c.coinsAfter);
    EXPECT_EQ(rig.text("text1"), c.coinsAfter);
    EXPECT_EQ(rig.text("zvannum"), c.zvannum);
    EXPECT_EQ(rig.text("zvannum2"), c.zvannum2);
    EXPECT_EQ(rig.text("price"), c.price);
    EXPECT_EQ(rig.badgesShown(), std::vector<std::string>{c.badges}) << "the purchase shows its badge alone";
    EXPECT_EQ(rig.active("youbuyit"), c.bought);
    EXPECT_EQ(rig.active("nocoin3"), !c.bought);
    EXPECT_EQ(rig.active("nextlevelpanel"), c.nextPanel) << "the buy button lies inside it";
  }
}

TEST(MenuRankPurchase, TheTopOfTheLadderIsNamedAndNothingElseIsForSale) {
  MenuRig rig;
  rig.write("/uro.txt", "9");
  rig.write("/mon.txt", "99000");
  rig.write("/yaz.txt", "ru");
  openShop(rig);
  rig.release("buybtn");
  EXPECT_EQ(rig.text("highlevel"), "Высшее звание");
  EXPECT_EQ(rig.text("nameuro"), "Иллюминат");
  EXPECT_EQ(rig.text("zvanopis2"), "Иллюминат");
  EXPECT_FALSE(rig.shown("buybtn"));
  rig.revisit();
  rig.release("rankcard");
  EXPECT_TRUE(rig.shown("Shop"));
  EXPECT_EQ(rig.text("zvannum"), "10");
  EXPECT_FALSE(rig.shown("buybtn")) << "rank 10 offers nothing after a start-up either";
}

// A purchase spells the next rank as the menu's start-up does.
TEST(MenuRankPurchase, RussianTitlesAfterBuyingRanksTwoAndThree) {
  MenuRig rig;
  rig.write("/mon.txt", "10000");
  rig.write("/yaz.txt", "ru");
  openShop(rig);
  rig.release("buybtn");
  EXPECT_EQ(rig.text("nameuro"), "коротышка");
  EXPECT_EQ(rig.text("zvan2opis2"), "фанат Бринс");
  rig.release("buybtn");
  EXPECT_EQ(rig.text("nameuro"), "фанат бринс");
  EXPECT_EQ(rig.text("zvanopis2"), "фанат бринс");
  EXPECT_EQ(rig.text("zvan2opis2"), "Дарт Вейдер");
  EXPECT_EQ(rig.file("/mon.txt"), "2500");
}

// A rank file the ladder does not hold sells rank 2, as the menu shows rank
// 1; until then the file stays as stored.
TEST(MenuRankPurchase, ARankOutsideTheLadderSellsRankTwo) {
  for (const char* stored : {"0", "11", "-1", "99", "abc"}) {
    SCOPED_TRACE(stored);
    MenuRig rig;
    rig.write("/mon.txt", "3100");
    rig.write("/uro.txt", stored);
    openShop(rig);
    EXPECT_EQ(rig.file("/uro.txt"), stored);
    rig.release("buybtn");
    EXPECT_EQ(rig.file("/uro.txt"), "2");
    EXPECT_EQ(rig.file("/mon.txt"), "100");
    EXPECT_EQ(rig.badgesShown(), std::vector<std::string>{"uro2"});
  }
}

// The press pays from the coin file, read afresh, whatever the labels
// show; it never takes coins without giving the rank.
TEST(MenuRankPurchase, TheFileDecidesAndPays) {
  {
    SCOPED_TRACE("labels that promise more than the files hold");
    MenuRig rig;
    rig.write("/mon.txt", "2999");
    openShop(rig);
    rig.object("text1").get<engine::TextLabel>()->text = "90000";
    rig.object("price").get<engine::TextLabel>()->text = "5";
    rig.release("buybtn");
    EXPECT_TRUE(rig.active("nocoin3"));
    EXPECT_EQ(rig.file("/uro.txt"), "1");
    EXPECT_EQ(rig.file("/mon.txt"), "2999");
  }
  {
    SCOPED_TRACE("the file below the label, near the lowest number");
    MenuRig rig;
    rig.write("/mon.txt", "3000");
    openShop(rig);
    rig.write("/mon.txt", "-2147483000");
    rig.release("buybtn");
    EXPECT_TRUE(rig.active("nocoin3"));
    EXPECT_EQ(rig.file("/uro.txt"), "1");
    EXPECT_EQ(rig.file("/mon.txt"), "-2147483000") << "never lower";
  }
  {
    SCOPED_TRACE("a rank file that cannot be written");
    MenuRig rig;
    rig.write("/mon.txt", "3000");
    std::filesystem::create_directory(rig.folder.path() + "/uro.txt");
    openShop(rig);
    rig.release("buybtn");
    EXPECT_EQ(rig.file("/mon.txt"), "3000") << "the coins go back";
    EXPECT_EQ(rig.text("text1"), "3000");
    EXPECT_FALSE(rig.active("youbuyit"));
    EXPECT_TRUE(rig.game->log().lines().back().find("not bought") != std::string::npos);
  }
}

// With fewer coins the simulated place grows by the price.
TEST(MenuRankPurchase, ThePurchaseRedrawsTheRating) {
  MenuRig rig;
  rig.write("/mon.txt", "10000");
  openShop(rig);
  const std::string before = rig.text("top");
  rig.release("buybtn");
  const int base = *zubly::parseInt32(*rig.file("/led.txt"));
  EXPECT_EQ(rig.text("top"), std::to_string(base - 7000));
  EXPECT_EQ(std::stoi(rig.text("top")) - std::stoi(before), 3000);
  EXPECT_EQ(rig.text("wini"), "7000");
}

// After buying, the message leads on to the battle modes.
TEST(MenuRankPurchase, TheNewRankMessageLeadsToTheBattleModes) {
  MenuRig rig;
  rig.write("/mon.txt", "3000");
  openShop(rig);
  rig.release("buybtn");
  ASSERT_TRUE(rig.shown("youbuyit"));
  EXPECT_TRUE(rig.shown("newuro2")) << "the new rank's badge";
  rig.release("youbuyitgo");
  EXPECT_FALSE(rig.active("youbuyit"));
  EXPECT_FALSE(rig.shown("Shop"));
  EXPECT_TRUE(rig.shown("SelectLevel"));
}
