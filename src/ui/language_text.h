#pragma once
// A text of the game's own in English and Russian, on a label that no
// caption switch sets: each time the label comes into view it takes the
// text of the language stored in the language file. Any other stored word
// leaves the text as it is.
#include <string>

#include "platform/component.h"

namespace zubly {

class LanguageText : public engine::Component {
 public:
  LanguageText(std::string english, std::string russian) : english(std::move(english)), russian(std::move(russian)) {}
  std::string english, russian;

  void onAttach() override { apply(); }
  void onShownChanged(bool shown) override {
    if (shown) apply();
  }

 private:
  void apply();
};

}  // namespace zubly
