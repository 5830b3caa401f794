#pragma once
// The screen of the local ad network: it puts the game's house ads over the
// running game and takes them down, alternating the full-screen posters
// between the game's features. The builders it is given make the ads'
// objects.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/object_ref.h"
#include "platform/services/house_ad_screen.h"
#include "platform/services/local_ad_network.h"
#include "rewards/house_ad_builders.h"

namespace engine {
class Game;
}

namespace zubly {

class HouseAdOverlay : public engine::ads::HouseAdScreen {
 public:
  HouseAdOverlay(engine::Game& game, HouseAdBuilders builders) : game_(game), builders_(std::move(builders)) {}

  void show(const engine::ads::HouseAd& ad) override;
  void countdown(int id, double secondsLeft) override;
  void hide(int id) override;

 private:
  struct Shown {
    engine::ObjectRef root, countdown;
    bool russian = false;
  };
  engine::Game& game_;
  HouseAdBuilders builders_;
  std::map<int, Shown> shown_;
  int posters_ = 0;  // full-screen ads shown, to alternate the posters
};

// The local ad network with the game's settings; `fill` replaces the
// setting's share of filled loads when given.
std::shared_ptr<engine::ads::LocalAdNetwork> makeLocalAdNetwork(std::shared_ptr<engine::EventQueue> events,
                                                                uint64_t seed, std::optional<double> fill = {});
// Puts the network's house ads, made by `builders`, on the game's screen.
void showHouseAdsIn(engine::Game& game, engine::ads::LocalAdNetwork& network, HouseAdBuilders builders);

}  // namespace zubly
