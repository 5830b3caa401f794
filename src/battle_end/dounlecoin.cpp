/*
 * Registers the doubling with the ad service at creation; the reward rewrites the panel's label,
 * the text finishgame parses when banking.
 */
#include "battle_end/dounlecoin.h"

#include "platform/object.h"
#include "platform/ui/widgets.h"
#include "rewards/adcontrol.h"
#include "state/save_files.h"
#include "state/vocabulary.h"

namespace zubly {

void dounlecoin::onCreate() {
  if (Adcontrol* ads = Adcontrol::instance(game()))
    ads->takeReward(reasons::kDouble, object().ref(), [this] { doublecoin(); });
}

void dounlecoin::doublecoin() {
  engine::Object* label = cointext.get();
  if (auto* text = label ? label->get<engine::TextLabel>() : nullptr)
    if (std::optional<int32_t> shown = parseInt32(text->text)) {
      // 120 becomes 240; 1,500,000,000 stops at 2,147,483,647 instead of overflowing.
      coin = saturatingAdd(*shown, *shown);
      text->text = std::to_string(coin);
    }
  // Reached even when the label did not parse.
  if (engine::Object* button = me.get()) button->setActive(false);
}

}  // namespace zubly
