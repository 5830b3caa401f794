// The main menu. Scene objects bear the names of the behaviours' fields that
// hold them ("text1", "zvannum", "hat7", "Drop", ...). Where two objects
// would share a name, the second gets a number: the battle modes' and the
// rank shop's too-few-coins panels are "nocoin2" and "nocoin3" (the caption
// label is "nocoin"); the wardrobe's hat buttons are "hatbtn1" ... "hatbtn11"
// (the hats on the hero are "hat1" ... "hat11"). The five battle-mode
// windows each hold the objects that their mode script's fields name, so
// those are numbered by mode: the windows "gamewindow1" ... "gamewindow5",
// the go buttons "gobtn1" ... "gobtn5", the loading indicators "load1" ...
// "load5". The locks and the rank messages keep the numbers of their fields
// ("lockLevel1" ... "lockLevel4" over modes 2 to 5, "NoRank2" ... "NoRank5").
#include "scenes/menu/menu_scene.h"

#include "scenes/narrow_screen.h"

#include <memory>

#include "menu/buylevel.h"
#include "menu/connectivity_probe.h"
#include "menu/menucamera.h"
#include "menu/playgame.h"
#include "menu/savesetting.h"
#include "menu/spin/fortad.h"
#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "scenes/menu/hero_stage.h"
#include "scenes/menu/menu_buttons.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/mode_panel.h"
#include "scenes/menu/quit_question.h"
#include "scenes/menu/rank_shop_panel.h"
#include "scenes/menu/settings_panel.h"
#include "scenes/menu/spin_panel.h"
#include "scenes/menu/status_area.h"
#include "scenes/menu/wardrobe_panel.h"
#include "scenes/prefabs/ad_controls.h"
#include "scenes/prefabs/ad_service_prefab.h"
#include "scenes/prefabs/save_error_line.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/loadout.h"
#include "state/vocabulary.h"
#include "ui/browser.h"
#include "ui/btnactive.h"
#include "ui/buttonshowhide.h"
#include "ui/cancelbtn.h"
#include "ui/justsound.h"
#include "ui/showpanel.h"

namespace zubly {

namespace {

using namespace menu_ui;

// Wide enough for 21:9 and high enough to keep the art's 16:9 aspect; a
// narrower screen shows its middle.
constexpr engine::Vec2 kBackgroundSize{1680, 945};

struct MenuObjects {
  StatusArea status;
  HeroStage stage;
  Wardrobe wardrobe;
  SettingsPanel settings;
  QuitQuestion question;
  RankShop shop;
  ModeSelection modes;
  SpinPanel spin;
  MenuButtons buttons;
};

// The one view of the menu that its controller, the rank purchase and the
// settings panel share, from what the panel builders made.
std::shared_ptr<const MenuView> viewOf(const MenuObjects& m) {
  auto view = std::make_shared<MenuView>();
  CaptionLabels& c = view->captions;
  c.fortunename = m.spin.fortunename;
  c.firsttextfortune = m.spin.firsttextfortune;
  c.takecoin = m.spin.takecoin;
  c.nik = m.settings.nik;
  c.yaz1 = m.settings.yaz1;
  c.follow = m.settings.follow;
  c.hats = m.wardrobe.hats;
  c.textad = m.wardrobe.textad;
  c.btntextad = m.wardrobe.btntextad;
  c.ranktext = m.shop.ranktext;
  c.nocoinshop = m.shop.nocoinshop;
  c.zvan1 = m.shop.zvan1;
  c.zvan2 = m.shop.zvan2;
  c.newzvanzag = m.shop.newzvanzag;
  c.newzvanopis = m.shop.newzvanopis;
  c.nocoin = m.modes.nocoin;
  c.opismode = m.modes.opismode;
  c.quit = m.question.quit;
  c.stat = m.status.stat;
  c.nametop = m.status.nametop;
  c.zublytext = m.stage.zublytext;

  RankLabels& r = view->ranks;
  r.nameuro = m.status.nameuro;
  r.zvannum = m.status.zvannum;
  r.zvanopis2 = m.shop.zvanopis2;
  r.zvan2opis2 = m.shop.zvan2opis2;
  r.highlevel = m.shop.highlevel;
  r.zvannum2 = m.shop.zvannum2;
  r.price = m.shop.price;
  r.nextlevelpanel = m.shop.nextlevelpanel;
  const auto badges = badgesOf(r);
  for (size_t i = 0; i < badges.size(); ++i) *badges[i] = m.status.uro[i];

  view->checkbox = m.settings.checkbox;
  view->InputF = m.settings.InputF;
  view->Drop = m.settings.Drop;
  view->text1 = m.status.text1;
  view->text2 = m.stage.text2;
  return view;
}

void controller(engine::Game& game, const MenuObjects& m, std::shared_ptr<const MenuView> view, const MenuSceneDef& def,
                std::shared_ptr<engine::BackgroundFetch> probe) {
  engine::Object& camera = game.create("menucamera");
  camera.setTag(tags::kMainCamera);
  auto& c = camera.add<menucamera>();
  c.view = std::move(view);
  c.hats = m.stage.hats;
  c.top = m.status.top;
  c.wini = m.status.wini;
  c.adhat = m.wardrobe.adhat;
  c.topscore = def.topscore;
  c.probeAddress = def.probeAddress;
  c.probe = std::move(probe);
}

void settingsSave(engine::Game& game, const MenuObjects& m, std::shared_ptr<const MenuView> view) {
  engine::Object* button = m.settings.save.get();
  auto& s = button->add<savesetting>();
  s.view = std::move(view);
  s.panel = m.settings.panel;
  button->add<justsound>().click = game.clips().get("click");
  giveClickSource(*button);
}

// The buy button's purchase, on the menu's rank labels and coin label; and
// the new-rank message's way on to the battle modes.
void rankPurchase(engine::Game& game, const MenuObjects& m, std::shared_ptr<const MenuView> view) {
  engine::Object& button = *m.shop.buy.get();
  auto& buy = button.add<buylevel>();
  buy.view = std::move(view);
  buy.nocoin = m.shop.nocoin;
  buy.youbuyit = m.shop.youbuyit;
  buy.saveerror = buildSaveErrorLine(game, "saveerror3", *m.shop.ranktext.get(), 24).ref();
  button.add<justsound>().click = game.clips().get("click");

  engine::Object& onward = *m.shop.youbuyitgo.get();
  onward.add<playgame>().visible = m.modes.panel;
  onward.add<cancelbtn>().visible = m.shop.youbuyit;
  onward.add<cancelbtn>().visible = m.shop.panel;
  onward.add<justsound>().click = game.clips().get("click");
}

// The panels' ways in and out that join two builders' objects.
void wire(engine::Game& game, const MenuObjects& m) {
  auto& shop = m.status.rankcard->add<btnactive>();
  shop.visible = m.shop.panel;
  shop.click = game.clips().get("click");
  giveClickSource(*m.status.rankcard.get());

  engine::Object& close = *m.wardrobe.close.get();
  auto& back = close.add<browser>();
  back.visible = m.buttons.rightcolumn;
  back.notvisible = m.wardrobe.panel;
  back.hero = m.stage.hero;
  back.ishero = true;
  back.click = game.clips().get("click");
  close.add<showpanel>().visible = m.stage.bubble;

  // The lucky spin opens with its banner, from the menu and from the battle
  // modes' too-few-coins message.
  for (const engine::ObjectRef& opener : {m.buttons.spin, m.modes.spinshortcut}) {
    auto& open = opener->add<fortAd>();
    open.visible = m.spin.panel;
    open.click = game.clips().get("click");
  }

  auto& sides = game.create("ButtonShowHide").add<ButtonShowHide>();
  sides.SelectLevel = m.modes.panel;
  sides.Shop = m.shop.panel;
  sides.Setting = m.settings.panel;
  sides.Fortune = m.spin.panel;
  sides.Facebook = m.buttons.Facebook;
  sides.WatchAd = m.buttons.WatchAd;
}

void buildMenuScene(engine::Game& game, const MenuSceneDef& def, std::shared_ptr<engine::BackgroundFetch> probe) {
  ui::image(game, "background", "art/menu/background.svg", ui::Place{{0, 0}, kBackgroundSize});
  MenuObjects m;
  m.status = buildStatusArea(game);
  m.stage = buildHeroStage(game);
  m.wardrobe = buildWardrobe(game, m.stage);
  m.shop = buildRankShop(game, m.status.uro);
  m.spin = buildSpinPanel(game, {.coins = m.status.text1, .adpanel = m.wardrobe.adhat});
  m.modes = buildModeSelection(game, {.shop = m.shop.panel, .fortune = m.spin.panel, .zvannum = m.status.zvannum});
  m.settings = buildSettingsPanel(game);
  m.question = buildQuitQuestion(game);
  m.buttons = buildMenuButtons(game, {.selectLevel = m.modes.panel,
                                      .setting = m.settings.panel,
                                      .quitpanel = m.question.panel,
                                      .wardrobe = m.wardrobe.panel,
                                      .hero = m.stage.hero,
                                      .bubble = m.stage.bubble});
  wire(game, m);
  wireAdControls(game, {.watchAd = m.buttons.WatchAd, .hatOffer = m.wardrobe.adbutton});
  buildAdService(game);
  std::shared_ptr<const MenuView> view = viewOf(m);
  settingsSave(game, m, view);
  rankPurchase(game, m, view);
  controller(game, m, std::move(view), def, std::move(probe));
}

}  // namespace

void registerMenuScene(engine::Game& game, const MenuSceneDef& def) {
  auto ahead = std::make_shared<probe::ProbeAhead>();
  game.scenes().prepare(scenes::kMenu, [ahead, url = def.probeAddress](engine::Game& g) {
    ahead->start(*g.services().ahead, g.services().http, url);
  });
  game.scenes().add(scenes::kMenu, [ahead, def](engine::Game& g) {
    noteNarrowScreen(g);  // the language may have changed since
    buildMenuScene(g, def, ahead->take());
  });
}

}  // namespace zubly
