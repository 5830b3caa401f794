#pragma once
// A battle map's physics without a map, for the fighters' tests: the game's
// gravity and physics layers, and a flat static ground 400 m wide whose top
// is y = 0.
#include "platform/game.h"
#include "scenes/prefabs/tuning.h"

namespace zubly::test {

zubly::tuning::LayerSet buildBattleGround(engine::Game& game);

}  // namespace zubly::test
