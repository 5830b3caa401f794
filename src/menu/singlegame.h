#pragma once
// The five mode scripts, one on the go button of each battle mode's window:
// singlegame enters "map1" (150 coins needed), singlegame1 "map2" (180),
// singlegame2 "map3" (200), singlegame3 "map4" (230), singlegame4 "map5"
// (250). All take the same fee (ModeEntry).
#include "menu/mode_entry.h"

namespace zubly {

class singlegame final : public ModeEntry {
 public:
  singlegame() : ModeEntry(1) {}
};
class singlegame1 final : public ModeEntry {
 public:
  singlegame1() : ModeEntry(2) {}
};
class singlegame2 final : public ModeEntry {
 public:
  singlegame2() : ModeEntry(3) {}
};
class singlegame3 final : public ModeEntry {
 public:
  singlegame3() : ModeEntry(4) {}
};
class singlegame4 final : public ModeEntry {
 public:
  singlegame4() : ModeEntry(5) {}
};

}  // namespace zubly
