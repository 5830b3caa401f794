#include "battle_end/finishgame.h"

#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "rewards/adcontrol.h"
#include "state/money_move.h"
#include "state/save_access.h"
#include "state/vocabulary.h"
#include "ui/refs.h"

namespace zubly {

void finishgame::onPointerUp() {
  engine::Object* label = cointext.get();
  auto* text = label ? label->get<engine::TextLabel>() : nullptr;
  std::optional<int32_t> shown = text ? parseInt32(text->text) : std::nullopt;
  if (shown) {
    skokocoin = *shown;
    MoneyMove banking(saveFilesOf(game()), "banking");
    banking.addCoins(skokocoin);
    const MoneyMove::Result banked = banking.commit();
    coin = banked.coins;
    if (!banked.done) {
      // The panel stays, says so, and OK may be pressed again.
      game().log().write("the coins of the battle cannot be banked: " + banked.error);
      setShown(saveerror, true);
      object().rearmRelease();
      return;
    }
  }
  game().loadScene(scenes::kMenu);
  // The menu replaces the battle only at the end of the frame.
  if (Adcontrol* ads = Adcontrol::instance(game())) ads->ShowInterstitial();
}

void finishgame::onAttach() { game().scenes().announce(scenes::kMenu); }

void finishgame::onShownChanged(bool shown) {
  if (shown) game().scenes().announce(scenes::kMenu);
}

}  // namespace zubly
