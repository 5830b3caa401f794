#include "battle_end/dounlecoin.h"

#include "platform/object.h"
#include "platform/ui/widgets.h"
#include "state/save_files.h"

namespace zubly {

void dounlecoin::doublecoin() {
  engine::Object* label = cointext.get();
  if (auto* text = label ? label->get<engine::TextLabel>() : nullptr)
    if (std::optional<int32_t> shown = parseInt32(text->text)) {
      coin = saturatingAdd(*shown, *shown);
      text->text = std::to_string(coin);
    }
  if (engine::Object* button = me.get()) button->setActive(false);
}

}  // namespace zubly
