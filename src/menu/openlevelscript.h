#pragma once
// Shows one of four objects per method, for buttons of the battle-mode
// selection: OpenSlect1 shows Select1, and so on.
#include "platform/behaviour.h"

namespace zubly {

class OpenLevelScript : public engine::Behaviour {
 public:
  engine::ObjectRef Select1, Select2, Select3, Select4;

  void OpenSlect1();
  void OpenSlect2();
  void OpenSlect3();
  void OpenSlect4();
};

}  // namespace zubly
