#pragma once
// The battle's screen: the four control buttons, the hero's health, the
// abort button (a `twobtngo`) with its question over a
// veil, and the win and loss panels whose captions and coins the battle
// camera fills in.
#include <array>

#include "platform/object_ref.h"

namespace engine {
class Game;
}

namespace zubly {

struct BattleHud {
  engine::ObjectRef btnleft, btnright, jumpbtn, firebtn;
  engine::ObjectRef win, gameover;
  engine::ObjectRef textwin, textfalse, pobelatext, proigrtext;
  engine::ObjectRef morecointrue, morecoinfalse;
  std::array<engine::ObjectRef, 2> chestlines;   // the chests' coins on the win and the loss panel
  engine::ObjectRef canceltext;
  engine::ObjectRef health;                      // the hero's health, top left
  engine::ObjectRef abort, abortQuestion, veil;  // the abort button, its question and the veil behind it
};

BattleHud buildBattleHud(engine::Game& game);

}  // namespace zubly
