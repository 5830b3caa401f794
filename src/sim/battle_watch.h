#pragma once
// Counts what happens in a battle, frame by frame, from the scene's objects:
// new shot copies of each side ("...bullet...(Clone)", the bots' named
// "bot..."), changes of the gun shown in the hero's hand, bots that are gone,
// when the hero first lost health, the outcome panel once one is shown, and
// stalls: a fighter that holds a direction for 2 s and gets nowhere (stuck
// against a crate under a ledge, say).
#include <optional>
#include <cstdint>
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
  void watchStalls(const engine::Game& game);
  void list(const engine::Game& game);

  // A fighter's run in one direction: where and when it began.
  struct Run {
    engine::ObjectRef who;
    int dir = 0;
    engine::Vec2 from;
    double since = 0;
    bool stalled = false;  // reported already
  };

  Outcome outcome_ = Outcome::Open;
  std::vector<engine::ObjectRef> shots_;  // shot copies already counted, still alive
  std::vector<engine::ObjectRef> bots_;   // the battle's bots at the start
  int heroShots_ = 0, botShots_ = 0, pickups_ = 0, botsGone_ = 0;
  int gun_ = 0;  // gun shown in the hero's hand
  std::optional<double> firstHit_;
  std::vector<Run> runs_;  // the hero's and each bot's
  std::vector<BattleResult::Stall> stalls_;
  // The objects the watch reads each frame (shots, the hero's guns, the
  // outcome panels), in the game's order, listed again only when objects
  // appear or go.
  std::vector<const engine::Object*> watched_;
  uint64_t serial_ = 0;
  size_t count_ = 0;
  bool listed_ = false;
};

}  // namespace zubly::sim
