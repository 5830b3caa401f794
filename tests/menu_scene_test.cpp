// The wiring of the real "Scene1": objects named after the fields that hold
// them, the back key, and the buttons that step aside for a panel.
#include <gtest/gtest.h>

#include "app/controls.h"
#include "menu/buylevel.h"
#include "menu/menucamera.h"
#include "menu/savesetting.h"
#include "menu_fixture.h"
#include "platform/frontend/key_router.h"
#include "platform/frontend/pointer_router.h"
#include "platform/ui/canvas.h"
#include "state/loadout.h"
#include "state/settings.h"

using menutest::MenuRig;

namespace {

void expectNamed(const engine::ObjectRef& ref, const std::string& name) {
  ASSERT_TRUE(ref) << name << " is not wired";
  EXPECT_EQ(ref->name(), name);
}

}  // namespace

TEST(MenuScene, EveryFieldHoldsTheObjectOfItsName) {
  MenuRig rig;
  rig.start();
  const zubly::menucamera& c = rig.camera();
  const auto& save = *rig.object("savesettings").get<zubly::savesetting>();
  const auto& buy = *rig.object("buybtn").get<zubly::buylevel>();
  ASSERT_NE(c.view, nullptr);
  EXPECT_EQ(save.view, c.view) << "the settings panel reads the controller's view";
  EXPECT_EQ(buy.view, c.view) << "so does the rank purchase";
  const zubly::MenuView& v = *c.view;
  for (const zubly::captions::Row& row : zubly::captions::kRows) expectNamed(v.captions.*row.label, row.name);
  expectNamed(v.captions.zublytext, "zublytext");
  const std::pair<const engine::ObjectRef*, const char*> named[] = {
      {&v.text1, "text1"},
      {&v.text2, "text2"},
      {&c.top, "top"},
      {&c.wini, "wini"},
      {&v.ranks.zvannum, "zvannum"},
      {&v.ranks.zvannum2, "zvannum2"},
      {&v.ranks.price, "price"},
      {&v.ranks.nameuro, "nameuro"},
      {&v.ranks.zvanopis2, "zvanopis2"},
      {&v.ranks.zvan2opis2, "zvan2opis2"},
      {&v.ranks.highlevel, "highlevel"},
      {&v.ranks.nextlevelpanel, "nextlevelpanel"},
      {&v.checkbox, "checkbox"},
      {&v.InputF, "InputF"},
      {&v.Drop, "Drop"},
      {&c.adhat, "adhat"},
      {&save.panel, "Setting"},
  };
  for (const auto& [ref, name] : named) expectNamed(*ref, name);
  const auto badges = zubly::badgesOf(v.ranks);
  for (size_t i = 0; i < badges.size(); ++i) expectNamed(*badges[i], "uro" + std::to_string(i + 1));
  for (size_t i = 0; i < c.hats.size(); ++i) expectNamed(c.hats[i], zubly::loadout::kHats[i].name);
  EXPECT_EQ(rig.game->findWithTag(zubly::tags::kMainCamera), &rig.object("menucamera"));
}

// Back never quits at once: on the menu it asks, on an open panel (or a
// message over it) it closes that first, and on the question it takes it
// back. Only the question's own button quits.
TEST(MenuScene, BackAsksBeforeLeavingAndClosesPanelsFirst) {
  MenuRig rig;
  rig.start();
  engine::PointerRouter pointers;
  engine::KeyRouter keys(zubly::gameControls(), pointers);
  const auto back = [&] {
    keys.keyDown(*rig.game, SDLK_ESCAPE, false);
    keys.keyUp(*rig.game, SDLK_ESCAPE);
  };

  back();
  EXPECT_TRUE(rig.shown("quitpanel"));
  back();
  EXPECT_FALSE(rig.shown("quitpanel"));

  struct Case {
    const char* opener;
    const char* panel;
    const char* message;  // a message shown over the panel, if any
  };
  const Case cases[] = {{"rankcard", "Shop", "nocoin3"},    {"rankcard", "Shop", "youbuyit"},
                        {"play", "SelectLevel", "nocoin2"}, {"spin", "Fortune", "success"},
                        {"settings", "Setting", nullptr},   {"wardrobebtn", "wardrobe", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    rig.release(c.opener);
    ASSERT_TRUE(rig.shown(c.panel));
    if (c.message) {
      rig.object(c.message).setActive(true);
      back();
      EXPECT_FALSE(rig.shown(c.message));
      EXPECT_TRUE(rig.shown(c.panel)) << "the message first";
    }
    back();
    EXPECT_FALSE(rig.shown(c.panel));
    EXPECT_FALSE(rig.shown("quitpanel"));
    EXPECT_TRUE(rig.shown("play")) << "the menu's own screen is back";
  }
  EXPECT_FALSE(rig.app->quitRequested());
  back();
  rig.release("quityes");
  EXPECT_TRUE(rig.app->quitRequested());
}

// The social and rewarded-video buttons step aside while one of the four
// panels covers the menu, until the last of them is closed.
TEST(MenuScene, SocialAndVideoButtonsStepAsideForThePanels) {
  MenuRig rig;
  rig.start();
  EXPECT_TRUE(rig.shown("Facebook"));
  EXPECT_TRUE(rig.shown("WatchAd"));
  rig.release("rankcard");
  rig.release("settings");  // a second panel, as a script can
  rig.game->frame();
  EXPECT_FALSE(rig.shown("Facebook"));
  EXPECT_FALSE(rig.shown("WatchAd"));
  rig.release("closeshop");
  rig.game->frame();
  EXPECT_FALSE(rig.shown("Facebook")) << "the settings are still open";
  rig.release("savesettings");
  rig.game->frame();
  EXPECT_TRUE(rig.shown("Facebook"));
  EXPECT_TRUE(rig.shown("WatchAd"));
}

// While a panel or the quit question is open, the menu behind it is shaded
// and a touch on one of its buttons reaches the shade, not the button.
TEST(MenuScene, AnOpenPanelKeepsTheMenuBehindItOutOfTouch) {
  MenuRig rig;
  rig.start();
  engine::Canvas canvas;
  const auto hit = [&](const char* name) {
    return engine::PointerRouter::hitTest(*rig.game, canvas, canvas.centreOf(rig.object(name)));
  };
  ASSERT_EQ(hit("quitbtn"), &rig.object("quitbtn"));
  const char* openers[][2] = {{"settings", "Setting"},
                              {"rankcard", "Shop"},
                              {"play", "SelectLevel"},
                              {"spin", "Fortune"},
                              {"quitbtn", "quitpanel"}};
  for (const auto& [opener, panel] : openers) {
    SCOPED_TRACE(panel);
    rig.release(opener);
    EXPECT_TRUE(rig.shown(std::string(panel) + "shade"));
    for (const char* behind : {"quitbtn", "wardrobebtn", "Facebook"}) {
      const engine::Object* reached = hit(behind);
      ASSERT_NE(reached, nullptr);
      EXPECT_NE(reached->name(), behind);
    }
    rig.object(panel).setActive(false);
    EXPECT_FALSE(rig.shown(std::string(panel) + "shade")) << "the shade goes with its panel";
  }
}

TEST(MenuScene, TheSocialButtonOpensTheMakersPage) {
  MenuRig rig;
  rig.start();
  rig.release("Facebook");
  EXPECT_EQ(rig.browser->opened, std::vector<std::string>{zubly::settings::kSocialPage});
}
