#pragma once
// A button of the battle modes' too-few-coins message: on release it shows
// where it leads (`whatopen`), hides the panel it leaves (`me`), puts the
// message away and brings back the mode window that the message replaced.
#include "platform/behaviour.h"

namespace zubly {

class openlevel : public engine::Behaviour {
 public:
  engine::ObjectRef whatopen;    // shown
  engine::ObjectRef me;          // hidden
  engine::ObjectRef nocoin;      // the too-few-coins message, hidden
  engine::ObjectRef gamewindow;  // a mode window, shown

  void onPointerUp() override;
};

}  // namespace zubly
