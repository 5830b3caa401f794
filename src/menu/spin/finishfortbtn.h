#pragma once
// The lucky spin's finish button, on the result panel: on release the wheel
// and its pointer are put back for the next spin (the spin flag down, the
// pointer and the given panels hidden, the play button back in the stop
// button's place), the instruction invites another spin, and the banner is
// put away.
#include <string>

#include "platform/behaviour.h"

namespace zubly {

class finishfortbtn : public engine::Behaviour {
 public:
  engine::ObjectRef visible, visible2;  // hidden
  engine::ObjectRef arrow;              // the pointer
  engine::ObjectRef btnplay, btnstop;
  engine::ObjectRef text1;  // the instruction label
  engine::ObjectRef flag;   // the spin flag

  // The instruction after a spin, by language.
  static constexpr const char* kEnglish = "Come on, take as many coins as you can";
  static constexpr const char* kRussian = "Ну же, забери как можно больше монет";

  void onPointerUp() override;

 private:
  std::string pipka;  // the language code read last
};

}  // namespace zubly
