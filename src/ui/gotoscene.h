#pragma once
// A button that loads a named scene on release.
#include <string>

#include "platform/behaviour.h"

namespace zubly {

class gotoscene : public engine::Behaviour {
 public:
  std::string scene;  // name of the scene to load

  void onPointerUp() override;
};

}  // namespace zubly
