/*
 * Focus lives in the fields themselves, so both functions scan the game's objects; finding skips
 * hidden or removed ones, while clearing reaches those too.
 */
#include "platform/frontend/text_focus.h"

#include "platform/game.h"
#include "platform/ui/widgets.h"

namespace engine {

InputField* focusedInput(const Game& game) {
  for (Object* o : game.objects())
    if (auto* field = o->get<InputField>(); field && field->focused() && o->shown() && !o->removed()) return field;
  return nullptr;
}

void unfocusInputsExcept(const Game& game, const Object* keep) {
  for (Object* o : game.objects())
    if (o != keep)
      if (auto* field = o->get<InputField>()) field->setFocused(false);
}

}  // namespace engine
