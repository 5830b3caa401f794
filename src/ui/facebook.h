#pragma once
// Opens the makers' social-network page. No hook of its own: a control of
// the scene calls Facebookopen().
#include "platform/behaviour.h"

namespace zubly {

class Facebook : public engine::Behaviour {
 public:
  void Facebookopen();
};

}  // namespace zubly
