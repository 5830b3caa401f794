#include "battle_end/finishgame.h"

#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "rewards/adcontrol.h"
#include "state/save_access.h"
#include "state/vocabulary.h"

namespace zubly {

void finishgame::onPointerUp() {
  engine::Object* label = cointext.get();
  auto* text = label ? label->get<engine::TextLabel>() : nullptr;
  std::optional<int32_t> shown = text ? parseInt32(text->text) : std::nullopt;
  if (shown) {
    skokocoin = *shown;
    coin = saveFilesOf(game()).addCoins(skokocoin);  // read, add (saturating), write
  }
  game().loadScene(scenes::kMenu);
  // The menu replaces the battle only at the end of the frame.
  if (Adcontrol* ads = Adcontrol::instance(game())) ads->ShowInterstitial();
}

}  // namespace zubly
