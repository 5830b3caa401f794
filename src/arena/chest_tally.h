#pragma once
// The coins the battle's chests paid into the coin file, on the battle
// camera (tag "MainCamera"), where every chest finds it. Each payment shows
// the sum as a line of its own on both outcome panels ("+100 from a chest"),
// so the panel adds up to all the battle gives; the line stays hidden while
// no chest has paid.
#include <array>
#include <cstdint>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace engine {
class Game;
}

namespace zubly {

class ChestTally : public engine::Component {
 public:
  std::array<engine::ObjectRef, 2> lines;  // the win panel's and the loss panel's

  void add(int32_t coins);
  int32_t coins() const { return coins_; }

 private:
  int32_t coins_ = 0;  // paid by chests in this battle
};

// The tally on the shown object tagged "MainCamera"; null without one.
ChestTally* chestTallyOf(const engine::Game& game);

}  // namespace zubly
