#pragma once
// Counts what happens in a battle, frame by frame, from the scene's objects:
// new shot copies of each side ("...bullet...(Clone)", the bots' named
// "bot..."), changes of the gun shown in the hero's hand, bots that are gone,
// when the hero first lost health, and the outcome panel once one is shown.
#include <optional>
#include <vector>

#include "platform/object_ref.h"
#include "sim/battle_report.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly::sim {

class BattleWatch {
 public:
  // Call once after the battle's scene is built.
  void begin(const engine::Game& game);
  // Call after every frame.
  void afterFrame(const engine::Game& game);
  // Win or loss once the outcome panel shows, else open.
  Outcome outcome() const { return outcome_; }
  void fill(BattleResult& r) const;

 private:
  void countShot(const engine::Object& o);
  void watchHero(const engine::Game& game);

  Outcome outcome_ = Outcome::Open;
  std::vector<engine::ObjectRef> shots_;  // shot copies already counted, still alive
  std::vector<engine::ObjectRef> bots_;   // the battle's bots at the start
  int heroShots_ = 0, botShots_ = 0, pickups_ = 0, botsGone_ = 0;
  int gun_ = 0;  // gun shown in the hero's hand
  std::optional<double> firstHit_;
};

}  // namespace zubly::sim
