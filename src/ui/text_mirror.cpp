/*
 * Copies the source label's text; without such a label the last text stays.
 */
#include "ui/text_mirror.h"

#include "ui/refs.h"

namespace zubly {

void TextMirror::onFrame() {
  if (std::optional<std::string> text = labelOf(source)) setLabel(object().ref(), *text);
}

}  // namespace zubly
