#pragma once
// The screen of the local ad network: it puts the game's house ads over the
// running game and takes them down, alternating the full-screen posters
// between the game's features. The ads' look is in
// scenes/prefabs/house_ad_prefab.h.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/object_ref.h"
#include "platform/services/house_ad_screen.h"
#include "platform/services/local_ad_network.h"

namespace engine {
class Game;
}

namespace zubly {

class HouseAdOverlay : public engine::ads::HouseAdScreen {
 public:
  explicit HouseAdOverlay(engine::Game& game) : game_(game) {}

  void show(const engine::ads::HouseAd& ad) override;
  void countdown(int id, double secondsLeft) override;
  void hide(int id) override;

 private:
  struct Shown {
    engine::ObjectRef root, countdown;
    bool russian = false;
  };
  engine::Game& game_;
  std::map<int, Shown> shown_;
  int posters_ = 0;  // full-screen ads shown, to alternate the posters
};

// The local ad network with the game's settings; `fill` replaces the
// setting's share of filled loads when given.
std::shared_ptr<engine::ads::LocalAdNetwork> makeLocalAdNetwork(std::shared_ptr<engine::EventQueue> events,
                                                                uint64_t seed, std::optional<double> fill = {});
// Puts the network's house ads on the game's screen.
void showHouseAdsIn(engine::Game& game, engine::ads::LocalAdNetwork& network);

}  // namespace zubly
