/*
 * Builds the battle-mode selection, its row of cards and its hidden messages, and joins them to
 * the scripts that answer the presses. buildModeSelection creates the objects and collects their
 * references in one ModeSelection; the helpers copy references from it into the scripts, so each
 * helper must run after the objects it reads exist. The lock script and the script that brings the
 * windows back sit on the panel itself, and the buttons' release handlers hold plain references to
 * them.
 */
#include "scenes/menu/mode_panel.h"

#include <string>

#include "menu/openlevel.h"
#include "menu/openlevelscript.h"
#include "menu/openlevelwithrank.h"
#include "menu/singlegame.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/message_panels.h"
#include "scenes/prefabs/save_error_line.h"
#include "scenes/prefabs/ui_kit.h"
#include "ui/cancelbtn.h"
#include "ui/justsound.h"
#include "ui/language_text.h"
#include "ui/shown_mirror.h"

namespace zubly::menu_ui {

namespace {
using ui::ArtFrame;

constexpr int L = kPanelLayer;
constexpr ArtFrame kPanel{{920, 580}, 1};

// Adds the script of mode `number` to its go button and returns it as a ModeEntry, so modeScripts
// can fill the common fields without knowing the type. The default branch serves mode 5 and would
// also take any higher number, so a further mode needs a case of its own.
ModeEntry& modeScript(engine::Object& button, int number) {
  switch (number) {
    case 1: return button.add<singlegame>();
    case 2: return button.add<singlegame1>();
    case 3: return button.add<singlegame2>();
    case 4: return button.add<singlegame3>();
    default: return button.add<singlegame4>();
  }
}

// An empty reference is passed over, so this may be called for a button that was not built.
void clicks(engine::Game& game, const engine::ObjectRef& button) {
  if (engine::Object* b = button.get()) b->add<justsound>().click = game.clips().get("click");
}

// Each go button's script; the window it hides for the too-few-coins
// message is its own.
void modeScripts(engine::Game& game, const ModeSelection& m) {
  for (int number = 1; number <= modes::kCount; ++number) {
    // Modes count from 1 and the array from 0: mode 3 reads cards[2].
    const ModeCard& card = m.cards[static_cast<size_t>(number - 1)];
    ModeEntry& entry = modeScript(*card.gobtn.get(), number);
    // The message panel and the two error lines are shared by every mode's script; the window,
    // button and indicator are the card's own.
    entry.nocoin = m.nocoinpanel;
    entry.gamewindow = card.window;
    entry.gobtn = card.gobtn;
    entry.load = card.load;
    entry.maperror = m.maperror;
    entry.saveerror = m.saveerror;
    clicks(game, card.gobtn);
  }
}

// The messages that the rank is too low, naming the rank the mode needs; the
// button beside OK leads to the rank shop.
void rankMessages(engine::Game& game, engine::Object& panel, Openlevelwithrank& locks, ModeSelection& m) {
  // Mode 1 has no rank message, so mode 2 fills norank[0] and mode 5 fills norank[3], the order in
  // which lockButtons reads them.
  for (int number = 2; number <= modes::kCount; ++number) {
    const std::string n = std::to_string(number), rank = std::to_string(modes::mode(number).rank);
    const std::string english = "Only a warrior of rank " + rank +
                                " opens this battle mode. Ranks are in the rank shop.";
    const std::string russian = "Этот режим боя открывает только воин со званием " + rank + ". Звания ждут в магазине.";
    // The definition holds bare pointers into strings: the name's temporary lives until this
    // statement ends, the two texts until the end of this pass of the loop.
    const MessagePanel message = buildMessagePanel(game, panel,
                                                   {.name = ("NoRank" + n).c_str(),
                                                    .art = MessageArt::Dialog,
                                                    .english = english.c_str(),
                                                    .russian = russian.c_str(),
                                                    .goIcon = "art/ui/icon_shop.svg"});
    engine::Object& shop = *message.go.get();
    // One press does two things: cancelbtn puts this message away, and the handler below goes to
    // the shop through the panel's lock script.
    shop.add<cancelbtn>().visible = message.panel;
    shop.get<engine::Button>()->onRelease = [&locks] { locks.GoToShop(); };
    clicks(game, message.go);
    m.norank[static_cast<size_t>(number - 2)] = message.panel;
  }
}

// The rank locks, each a button over its mode's window.
Openlevelwithrank& rankLocks(engine::Object& panel, const ModeTargets& t, const ModeSelection& m) {
  // The NoRank fields stay unset here, because the messages are built later and their shop buttons
  // already need this script; lockButtons fills them.
  auto& locks = panel.add<Openlevelwithrank>();
  // lockLevel1 covers mode 2, which is cards[1]; cards[0] has no lock.
  locks.lockLevel1 = m.cards[1].lock;
  locks.lockLevel2 = m.cards[2].lock;
  locks.lockLevel3 = m.cards[3].lock;
  locks.lockLevel4 = m.cards[4].lock;
  locks.zvannum = t.zvannum;
  locks.SelectLevel = panel.ref();
  locks.Shop = t.shop;
  return locks;
}

// Completes the script that rankLocks began. Modes 2 to 5 must each have a lock by now, and
// buildModeCard makes one only where the mode's rank is above 1.
void lockButtons(engine::Game& game, Openlevelwithrank& locks, const ModeSelection& m) {
  locks.NoRank2 = m.norank[0];
  locks.NoRank3 = m.norank[1];
  locks.NoRank4 = m.norank[2];
  locks.NoRank5 = m.norank[3];
  // In the order of the cards: opens[0] goes to cards[1], mode 2, and opens[3] to cards[4], mode
  // 5.
  void (Openlevelwithrank::*const opens[])() = {&Openlevelwithrank::leveltwoopen, &Openlevelwithrank::levelthreeopen,
                                                &Openlevelwithrank::levelfouropen, &Openlevelwithrank::levelfiveopen};
  for (size_t i = 0; i < std::size(opens); ++i) {
    const engine::ObjectRef& lock = m.cards[i + 1].lock;
    // The member pointer is copied into the handler because `opens` ends with this function; the
    // script is held by reference and must last as long as the button can be pressed.
    lock->get<engine::Button>()->onRelease = [&locks, open = opens[i]] { (locks.*open)(); };
    clicks(game, lock);
  }
}

// Both buttons of the too-few-coins message put it away and bring back
// every mode window (the one it replaced among them): openlevel shows the
// first, OpenLevelScript the other four. The button beside OK leaves for
// the lucky spin, whose opening (fortAd, given by the scene) clicks.
void noCoinButtons(engine::Game& game, engine::Object& panel, const ModeTargets& t, const MessagePanel& message,
                   const ModeSelection& m) {
  auto& windows = panel.add<OpenLevelScript>();
  windows.Select1 = m.cards[1].window;
  windows.Select2 = m.cards[2].window;
  windows.Select3 = m.cards[3].window;
  windows.Select4 = m.cards[4].window;
  const auto wire = [&](const engine::ObjectRef& button, const engine::ObjectRef& whatopen, const engine::ObjectRef& me) {
    auto& back = button->add<openlevel>();
    back.whatopen = whatopen;
    back.me = me;
    back.nocoin = m.nocoinpanel;
    back.gamewindow = m.cards[0].window;
    // Captures the panel's script and none of the locals around it, since the handler runs after
    // this function has returned.
    button->get<engine::Button>()->onRelease = [&windows] {
      windows.OpenSlect1();
      windows.OpenSlect2();
      windows.OpenSlect3();
      windows.OpenSlect4();
    };
  };
  // OK stays on the selection, so its two references are empty; the go button gets the lucky spin
  // and this panel.
  wire(message.ok, {}, {});
  clicks(game, message.ok);
  wire(message.go, t.fortune, panel.ref());
}

}  // namespace

ModeSelection buildModeSelection(engine::Game& game, const ModeTargets& targets) {
  ModeSelection m;
  engine::Object& panel = menuPanel(game, {.name = "SelectLevel",
                                           .art = "art/menu/mode_panel.svg",
                                           .frame = kPanel,
                                           .y = -12,
                                           .icon = "art/ui/icon_play.svg",
                                           .iconAt = {460, 35},
                                           .close = "closemodes",
                                           .closeAt = {888, 62}});
  engine::Object& row = ui::element(game, "modes", kPanel.place(32, 106, 856, 300, L), &panel);
  for (int number = 1; number <= modes::kCount; ++number)
    m.cards[static_cast<size_t>(number - 1)] = buildModeCard(game, row, panel, number);
  m.modes = row.ref();
  m.opismode = captionLabel(game, &CaptionLabels::opismode, 28, kPanel.place(136, 440, 744, 100, L), &panel).ref();
  // In the description's place while it is shown.
  engine::Object& error = ui::label(game, "maperror", "", 28, kPanel.place(136, 440, 744, 100, L), &panel);
  // Taken from the same constant as the fee on the cards, so the two sums cannot differ.
  const std::string fee = std::to_string(modes::kEntryFee);
  error.add<LanguageText>("The battle map could not be loaded. Your " + fee + " coins are back.",
                          "Карту боя не удалось загрузить. Твои " + fee + " монет вернулись.");
  error.get<engine::TextLabel>()->color = {1.0f, 0.55f, 0.5f, 1};
  // Both lines fill the same rectangle, so `opposite` hides the description while the error shows
  // and brings it back afterwards.
  auto& instead = error.add<ShownMirror>();
  instead.target = m.opismode;
  instead.opposite = true;
  error.setActive(false);
  m.maperror = error.ref();
  // Built on the description line, which must therefore exist first.
  m.saveerror = buildSaveErrorLine(game, "saveerror2", *m.opismode.get(), 24).ref();

  const MessagePanel poor = buildMessagePanel(
      game, panel,
      {.name = "nocoin2", .art = MessageArt::NoCoins, .text = &CaptionLabels::nocoin, .goIcon = "art/ui/icon_spin.svg"});
  m.nocoinpanel = poor.panel;
  m.nocoin = poor.text;
  m.spinshortcut = poor.go;

  // The order matters from here: the lock script, then the messages whose shop buttons call it,
  // then the lock buttons, which need those messages.
  Openlevelwithrank& locks = rankLocks(panel, targets, m);
  rankMessages(game, panel, locks, m);
  lockButtons(game, locks, m);
  noCoinButtons(game, panel, targets, poor, m);
  // Comes after the cards, the message and both error lines, whose references it copies: one set
  // in `m` later would not reach the scripts.
  modeScripts(game, m);
  m.panel = panel.ref();
  return m;
}

}  // namespace zubly::menu_ui
