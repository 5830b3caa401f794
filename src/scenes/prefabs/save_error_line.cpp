/*
 * Makes a hidden line of text in two languages on the same parent, spot, size and layer as an
 * existing label, then ties the visibility of the two together through a mirror set to the
 * opposite state.
 */
#include "scenes/prefabs/save_error_line.h"

#include "platform/game.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"
#include "ui/language_text.h"
#include "ui/shown_mirror.h"

namespace zubly {

engine::Object& buildSaveErrorLine(engine::Game& game, const std::string& name, engine::Object& instead,
                                   float fontSize) {
  const char* english = "Your coins could not be saved. Nothing was taken or paid.";
  const char* russian = "Монеты не удалось сохранить. Ничего не списано и не начислено.";
  engine::Object& line = game.create(name, instead.parent());
  line.setLocalPosition(instead.localPosition());
  // `instead` must already carry a UiRect, since the new line's size, anchor and layer are read
  // from it here.
  const engine::UiRect& place = *instead.get<engine::UiRect>();
  line.add<engine::UiRect>(place.size, place.anchor).layer = place.layer;
  auto& text = line.add<engine::TextLabel>(english, fontSize);
  text.color = {1.0f, 0.55f, 0.5f, 1};
  line.add<LanguageText>(english, russian);
  line.setActive(false);
  auto& mirror = line.add<ShownMirror>();
  mirror.target = instead.ref();
  mirror.opposite = true;
  return line;
}

}  // namespace zubly
