/*
 * Runs the menu's button behaviours in a headless game and checks what they leave behind: which
 * objects are active, which clips were played, and what the recording browser and app control were
 * given. Tests that use a Rig make a fresh one, build a small scene in it and then act by pointer,
 * by frame steps or by a direct call. Rig::build loads its scene at once, so pointers set inside
 * the builder can be used as soon as it returns. Effects that belong to a frame step, such as the
 * panel rule and a scene change, need a call to frame() before they show.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "state/settings.h"
#include "state/vocabulary.h"
#include "support/clips.h"
#include "ui/backmenu.h"
#include "ui/browser.h"
#include "ui/btnactive.h"
#include "ui/btnquit.h"
#include "ui/buttonshowhide.h"
#include "ui/cancelbtn.h"
#include "ui/facebook.h"
#include "ui/justsound.h"
#include "ui/openurl.h"
#include "ui_glue_support.h"

using glue_test::Rig;

namespace {

// Borrowed pointers to objects of the rig's scene; they must not be used after that scene or the
// rig is gone.
struct MenuPanels {
  engine::Object *SelectLevel, *Shop, *Setting, *Fortune, *Facebook, *WatchAd;
};

// The four panels start closed; the two buttons start shown.
MenuPanels buildPanels(Rig& rig) {
  MenuPanels m{};
  rig.build([&](engine::Game& g) {
    auto panel = [&](const char* name) {
      engine::Object& o = g.create(name);
      o.setActive(false);
      return &o;
    };
    // Filled by position, so the order must match the members of MenuPanels: the four panels
    // first, then the two buttons.
    m = {panel("SelectLevel"), panel("Shop"),         panel("Setting"),
         panel("Fortune"),     &g.create("Facebook"), &g.create("WatchAd")};
    auto& rule = g.create("ButtonShowHide").add<zubly::ButtonShowHide>();
    rule.SelectLevel = m.SelectLevel->ref();
    rule.Shop = m.Shop->ref();
    rule.Setting = m.Setting->ref();
    rule.Fortune = m.Fortune->ref();
    rule.Facebook = m.Facebook->ref();
    rule.WatchAd = m.WatchAd->ref();
  });
  // Lets the rule run once, so that tests start from a settled state.
  rig.game->frame();
  return m;
}

bool buttonsShown(const MenuPanels& m) {
  // The two buttons should change together. If one differs, this records a failure, so a false
  // result cannot quietly hide a half-changed pair.
  EXPECT_EQ(m.Facebook->activeSelf(), m.WatchAd->activeSelf());
  return m.Facebook->activeSelf() && m.WatchAd->activeSelf();
}

}  // namespace

TEST(Glue, ButtonShowHideFollowsTheShopAFrameLater) {
  Rig rig;
  MenuPanels m = buildPanels(rig);
  ASSERT_TRUE(buttonsShown(m));

  m.Shop->setActive(true);
  EXPECT_TRUE(buttonsShown(m));  // nothing changes until the next frame step
  rig.game->frame();
  EXPECT_FALSE(m.Facebook->activeSelf());
  EXPECT_FALSE(m.WatchAd->activeSelf());

  m.Shop->setActive(false);
  // Showing the buttons again lags by a frame just as hiding them does.
  EXPECT_FALSE(buttonsShown(m));
  rig.game->frame();
  EXPECT_TRUE(buttonsShown(m));
}

// Two panels are open and one closes: the buttons must stay hidden until the second closes too.
TEST(Glue, ButtonShowHideWaitsForTheLastPanel) {
  Rig rig;
  MenuPanels m = buildPanels(rig);
  m.Setting->setActive(true);
  m.Fortune->setActive(true);
  rig.game->frame();
  m.Setting->setActive(false);
  // Several frames, so that buttons coming back a little late would be noticed as well.
  rig.game->frames(3);
  EXPECT_FALSE(buttonsShown(m));
  m.Fortune->setActive(false);
  rig.game->frame();
  EXPECT_TRUE(buttonsShown(m));
}

TEST(Glue, BrowserSetsTheHeroByIsheroOnEveryPress) {
  struct Case {
    bool ishero;
    bool heroBefore;
  };
  // All four combinations, to tell setting from toggling: a toggle would turn {false, false} into
  // a shown hero, where a hidden one is expected.
  for (Case c : {Case{false, true}, Case{false, false}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "ishero " << c.ishero << ", hero shown before " << c.heroBefore);
    Rig rig;
    engine::Object *button, *hero, *visible, *notvisible, *notvisible2;
    rig.build([&](engine::Game& g) {
      hero = &g.create("hero");
      visible = &g.create("visible");
      visible->setActive(false);
      notvisible = &g.create("notvisible");
      notvisible2 = &g.create("notvisible2");
      button = &g.create("button");
      button->add<engine::AudioSource>();
      auto& b = button->add<zubly::browser>();
      b.hero = hero->ref();
      b.visible = visible->ref();
      b.notvisible = notvisible->ref();
      b.notvisible2 = notvisible2->ref();
      b.ishero = c.ishero;
      b.click = zubly::test::makeClip("click", 0.1);
    });
    for (int press = 0; press < 2; ++press) {
      // Puts the hero back to its starting state, so the second press is tested under the same
      // conditions as the first.
      hero->setActive(c.heroBefore);
      rig.release(*button);
      EXPECT_EQ(hero->activeSelf(), c.ishero);
    }
    // Checked after two presses: a toggle would have returned these objects to where they started.
    EXPECT_TRUE(visible->activeSelf());
    EXPECT_FALSE(notvisible->activeSelf());
    EXPECT_FALSE(notvisible2->activeSelf());
    EXPECT_EQ(rig.audio->played, (std::vector<std::string>{"click", "click"}));
  }
}

TEST(Glue, OpenurlHandsOnlyWebAddressesToTheBrowser) {
  struct Case {
    const char* url;
    bool opened;
  };
  // The accepted rows show that the scheme may be in capitals. Among the refused are a scheme with
  // no host, an address with no scheme, and web addresses containing a space or a line break.
  const Case cases[] = {
      {"https://example.org/zubly?page=1", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"", false},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},
      {"example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Rig rig;
    engine::Object* button = nullptr;
    rig.build([&](engine::Game& g) {
      button = &g.create("openurl");
      button->add<zubly::openurl>().url = c.url;
    });
    rig.game->pointerDown(1, *button);
    EXPECT_TRUE(rig.browser->opened.empty());  // only the release opens
    rig.game->pointerUp(1);
    // An accepted address must arrive unchanged and exactly once; for a refused one the browser is
    // not called at all.
    EXPECT_EQ(rig.browser->opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
  }
}

// With no browser service to call, the function must report false and not fail on the absent
// service.
TEST(Glue, OpeningAPageWithoutABrowserFailsQuietly) {
  engine::Game game;  // no device services at all
  EXPECT_FALSE(zubly::openWebPage(game, "https://example.org"));
}

TEST(Glue, FacebookopenOpensTheSocialPage) {
  Rig rig;
  zubly::Facebook* fb = nullptr;
  rig.build([&](engine::Game& g) { fb = &g.create("Facebook").add<zubly::Facebook>(); });
  fb->Facebookopen();
  EXPECT_EQ(rig.browser->opened, std::vector<std::string>{zubly::settings::kSocialPage});
}

TEST(Glue, BtnquitAsksTheAppToQuitOnRelease) {
  Rig rig;
  engine::Object* button = nullptr;
  rig.build([&](engine::Game& g) {
    button = &g.create("quit");
    button->add<zubly::btnquit>();
  });
  rig.game->pointerDown(1, *button);
  // Pressing alone must not quit, as the pointer is still down.
  EXPECT_FALSE(rig.app->quitRequested());
  rig.game->pointerUp(1);
  EXPECT_TRUE(rig.app->quitRequested());
}

TEST(Glue, PanelButtonsActOnReleaseWithTheirOwnSource) {
  Rig rig;
  engine::Object *panel, *open, *close, *sound, *back;
  rig.build([&](engine::Game& g) {
    panel = &g.create("visible");
    panel->setActive(false);
    open = &g.create("open");
    open->add<engine::AudioSource>();
    auto& a = open->add<zubly::btnactive>();
    a.visible = panel->ref();
    a.click = zubly::test::makeClip("click", 0.1);
    close = &g.create("close");
    // This button gets neither an audio source nor a clip, so closing the panel adds nothing to
    // the list of played clips checked below.
    close->add<zubly::cancelbtn>().visible = panel->ref();
    sound = &g.create("sound");
    sound->add<engine::AudioSource>();
    sound->add<zubly::justsound>().click = zubly::test::makeClip("tick", 0.1);
    back = &g.create("back");
    back->add<zubly::backmenu>();
  });
  rig.game->scenes().add(zubly::scenes::kMenu, [](engine::Game& g) { g.create("menu"); });

  rig.game->pointerDown(1, *open);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(rig.audio->played.empty());
  rig.game->pointerUp(1);
  EXPECT_TRUE(panel->activeSelf());
  // The clip is placed in the button's own source, which is why the button needs that component.
  EXPECT_EQ(open->get<engine::AudioSource>()->clip->name, "click");
  EXPECT_TRUE(open->get<engine::AudioSource>()->isPlaying());

  rig.release(*close);
  EXPECT_FALSE(panel->activeSelf());
  rig.release(*sound);
  EXPECT_EQ(rig.audio->played, (std::vector<std::string>{"click", "tick"}));

  rig.release(*back);
  EXPECT_EQ(rig.game->sceneName(), "test");  // the load waits for the frame's end
  rig.game->frame();
  EXPECT_EQ(rig.game->sceneName(), zubly::scenes::kMenu);
}
