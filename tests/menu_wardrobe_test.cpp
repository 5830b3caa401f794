// The wardrobe of the real menu: hat buttons and the hat offer.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/frontend/pointer_router.h"
#include "platform/ui/canvas.h"
#include "state/vocabulary.h"

using menutest::MenuRig;

namespace {

void openWardrobe(MenuRig& rig) {
  rig.release("wardrobebtn");
  ASSERT_TRUE(rig.shown("wardrobe"));
}

}  // namespace

TEST(MenuWardrobe, AHatButtonDressesTheHeroStoresTheHatAndClicksEveryPress) {
  MenuRig rig;
  rig.start();
  openWardrobe(rig);
  EXPECT_TRUE(rig.shown("hero")) << "the hero stays in view";
  EXPECT_FALSE(rig.shown("play")) << "the wardrobe takes the right column's place";
  const int clicks = rig.audio->count("click");
  rig.release("hatbtn3");
  EXPECT_EQ(rig.hatsShown(), std::vector<std::string>{"hat3"});
  EXPECT_EQ(rig.file("/hat.txt"), "3");
  EXPECT_TRUE(rig.active("hatchosen3"));
  EXPECT_FALSE(rig.active("hatchosen1")) << "the mark follows the hat";
  rig.release("hatbtn3");
  EXPECT_EQ(rig.file("/hat.txt"), "3");
  EXPECT_EQ(rig.audio->count("click"), clicks + 2);

  rig.release("closewardrobe");
  EXPECT_FALSE(rig.shown("wardrobe"));
  EXPECT_TRUE(rig.shown("play"));
  EXPECT_TRUE(rig.shown("bubble"));
  rig.revisit();
  EXPECT_EQ(rig.hatsShown(), std::vector<std::string>{"hat3"}) << "the next visit wears it";
}

// A touch on the hats under the offer reaches the offer, not the hat; with
// the hats unlocked it reaches the hat. The first row is always free.
TEST(MenuWardrobe, TheOfferCoversTheLowerHatsUntilTheyAreUnlocked) {
  for (const char* flag : {"0", "1"}) {
    SCOPED_TRACE(std::string("flag ") + flag);
    MenuRig rig;
    rig.write("/dop.txt", flag);
    rig.start();
    openWardrobe(rig);
    engine::Canvas canvas;
    for (int hat = 1; hat <= 11; ++hat) {
      const std::string button = "hatbtn" + std::to_string(hat);
      const engine::Object* hit = engine::PointerRouter::hitTest(*rig.game, canvas, canvas.centreOf(rig.object(button)));
      const bool covered = hat > 4 && std::string(flag) == "0";
      ASSERT_NE(hit, nullptr) << button;
      const engine::Object* offer = &rig.object("adhat");
      const bool onOffer = hit == offer || hit->parent() == offer;  // the offer or its own button
      EXPECT_EQ(onOffer, covered) << button << " reached " << hit->name();
      if (!covered) {
        EXPECT_EQ(hit, &rig.object(button));
      }
    }
  }
}

// Without a hat file the button dresses the hero and clicks, and writes
// nothing; a button of no hat only clicks.
TEST(MenuWardrobe, NoHatFileNoWrite) {
  MenuRig rig;
  rig.start();
  std::filesystem::remove(rig.folder.path() + "/hat.txt");
  openWardrobe(rig);
  const int clicks = rig.audio->count("click");
  rig.release("hatbtn2");
  EXPECT_EQ(rig.hatsShown(), std::vector<std::string>{"hat2"});
  EXPECT_FALSE(rig.file("/hat.txt"));
  EXPECT_EQ(rig.audio->count("click"), clicks + 1);
}

// The ad service's "game" reward hides every shown panel tagged "Adpanel":
// for the hat offer that is the unlock, stored so it stays hidden.
TEST(MenuWardrobe, TheOfferPutAwayByTheRewardUnlocksTheHatsForGood) {
  MenuRig rig;
  rig.start();
  openWardrobe(rig);
  rig.release("closewardrobe");
  EXPECT_EQ(rig.file("/dop.txt"), "0") << "closing the wardrobe is no unlock";
  openWardrobe(rig);
  for (engine::Object* panel : rig.game->findAllWithTag(zubly::tags::kAdPanel)) panel->setActive(false);
  EXPECT_EQ(rig.file("/dop.txt"), "1");
  EXPECT_FALSE(rig.active("adhat"));
  rig.revisit();
  EXPECT_FALSE(rig.active("adhat"));
  openWardrobe(rig);
  EXPECT_FALSE(rig.shown("adhat"));
}
