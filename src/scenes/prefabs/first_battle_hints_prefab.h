#pragma once
// The first battle's hints: a dark strip under the top edge with the
// caption, an arrow over the portal to run to, and one at the screen's edge
// towards it, all driven by the `FirstBattleHints` behaviour.
#include "platform/object_ref.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly {

struct FirstBattleHintsDef {
  engine::ObjectRef hero, portal, portal2, fireButton, win, gameover;
};

engine::Object& buildFirstBattleHints(engine::Game& game, const FirstBattleHintsDef& def);

}  // namespace zubly
