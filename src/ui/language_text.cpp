/*
 * Asks for the stored language at each call and sets the label's text from it.
 */
#include "ui/language_text.h"

#include "platform/object.h"
#include "platform/ui/widgets.h"
#include "state/language.h"
#include "state/save_access.h"

namespace zubly {

void LanguageText::apply() {
  auto* label = object().get<engine::TextLabel>();
  const std::optional<Language> language = languageOf(storedLanguage(game()));
  // An object without a label is left alone.
  if (label && language) label->text = *language == Language::English ? english : russian;
}

}  // namespace zubly
