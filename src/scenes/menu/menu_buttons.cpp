/*
 * Builds the buttons of the menu's own screen in two groups, a column on the right edge and pairs
 * in the corners, and returns refs to them for the scene to wire further. The panels they open
 * must exist first, because the refs in the targets are copied into the button behaviours here.
 * Some buttons leave with their behaviour complete, while the lucky spin and the video get more
 * from the scene afterwards.
 */
#include "scenes/menu/menu_buttons.h"

#include "platform/game.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/prefabs/ui_kit.h"
#include "ui/browser.h"
#include "ui/btnactive.h"
#include "ui/facebook.h"

namespace zubly::menu_ui {

namespace {

using engine::Anchor;
using ui::Place;

constexpr int L = kScreenLayer;
constexpr float kPlay = 190;   // the play button's side
constexpr float kRound = 110;  // the round buttons' side
constexpr float kCorner = 84;  // the corner buttons' side
constexpr float kColumnWidth = kPlay;
constexpr float kHeight = engine::Canvas::kReferenceHeight;

// Makes a button open a panel with a click and hands the same button back, so that callers can
// chain the ref.
engine::Object& opener(engine::Game& game, engine::Object& button, const engine::ObjectRef& panel) {
  auto& open = button.add<btnactive>();
  open.visible = panel;
  open.click = game.clips().get("click");
  giveClickSource(button);
  return button;
}

engine::Object& round(engine::Game& game, const char* name, const char* icon, const Place& place,
                      engine::Object* parent = nullptr) {
  return ui::iconButton(game, name, "art/ui/button_round.svg", icon, place, 0.55f, parent);
}

// A full-height column at the right edge, so that its buttons keep their
// places from the edge at every width.
void rightColumn(engine::Game& game, const MenuTargets& t, MenuButtons& b) {
  // The offset is negative because the anchor is the right edge: the centre lies 18 + 95 = 113
  // units inside it, which leaves a gap of 18.
  engine::Object& column = ui::element(
      game, "rightcolumn", Place{{-(kEdge + kColumnWidth / 2), 0}, {kColumnWidth, kHeight}, Anchor::Right, L});
  // Children are placed from the column's centre, so the bottom row sits at -360 + 18 + 55 = -287.
  const float bottom = -kHeight / 2 + kEdge + kRound / 2;
  b.play = opener(game,
                  ui::button(game, "play", "art/menu/button_play.svg", Place{{0, 0}, {kPlay, kPlay}, Anchor::Center, L},
                             "", &column),
                  t.selectLevel)
               .ref();
  engine::Object& spin = round(game, "spin", "art/ui/icon_spin.svg",
                               Place{{kColumnWidth / 2 - kRound / 2, bottom}, {kRound, kRound}, Anchor::Center, L},
                               &column);
  // Only the sound source is added here: the scene's fortAd brings the clip and the panel.
  giveClickSource(spin);
  b.spin = spin.ref();
  // The spin button's centre is at x 40 and this one's at 95 - 165 - 16 = -86, a gap of 16 between
  // their edges. It reaches past the column's left side.
  engine::Object& wardrobe = round(
      game, "wardrobebtn", "art/ui/icon_hat.svg",
      Place{{kColumnWidth / 2 - kRound * 1.5f - 16, bottom}, {kRound, kRound}, Anchor::Center, L}, &column);
  auto& view = wardrobe.add<browser>();
  view.visible = t.wardrobe;
  // Opening the wardrobe hides the whole column, this button included, and the speech bubble. The
  // wardrobe's close button brings both back, so a change here needs its match there.
  view.notvisible = column.ref();
  view.notvisible2 = t.bubble;
  view.hero = t.hero;
  view.ishero = true;
  view.click = game.clips().get("click");
  giveClickSource(wardrobe);
  b.wardrobe = wardrobe.ref();
  b.rightcolumn = column.ref();
}

void corners(engine::Game& game, const MenuTargets& t, MenuButtons& b) {
  const float top = -(kEdge + kCorner / 2);
  b.quit = opener(game,
                  round(game, "quitbtn", "art/ui/icon_quit.svg",
                        Place{{-(kEdge + kCorner / 2), top}, {kCorner, kCorner}, Anchor::TopRight, L}),
                  t.quitpanel)
               .ref();
  b.quit->add<engine::BackButton>();  // back on the menu asks before leaving
  // The second button in a corner stands 18 + 126 + 14 = 158 units in, 14 clear of the first,
  // whose centre is at 60.
  b.settings = opener(game,
                      round(game, "settings", "art/ui/icon_settings.svg",
                            Place{{-(kEdge + kCorner * 1.5f + 14), top}, {kCorner, kCorner}, Anchor::TopRight, L}),
                      t.setting)
                   .ref();

  const float bottom = kEdge + kCorner / 2;
  engine::Object& social = round(game, "Facebook", "art/ui/icon_social.svg",
                                 Place{{kEdge + kCorner / 2, bottom}, {kCorner, kCorner}, Anchor::BottomLeft, L});
  Facebook& page = social.add<Facebook>();
  // The handler keeps a reference to the component, which must therefore stay on the button as
  // long as the handler does.
  social.get<engine::Button>()->onRelease = [&page] { page.Facebookopen(); };
  b.Facebook = social.ref();
  engine::Object& video = ui::iconButton(
      game, "WatchAd", "art/ui/button_round.svg", "art/ui/icon_video.svg",
      Place{{kEdge + kCorner * 1.5f + 14, bottom}, {kCorner, kCorner}, Anchor::BottomLeft, L});
  video.add<Facebook>();
  b.WatchAd = video.ref();
}

}  // namespace

MenuButtons buildMenuButtons(engine::Game& game, const MenuTargets& targets) {
  MenuButtons b;
  rightColumn(game, targets, b);
  corners(game, targets, b);
  return b;
}

}  // namespace zubly::menu_ui
