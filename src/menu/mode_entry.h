#pragma once
// The go button of a battle mode's window. On release it checks the coin
// file against the mode's minimum, takes the entry fee, shows the loading
// indicator in the go button's place and, 2.0 to 4.0 s later, loads the
// mode's battle scene. The five mode scripts (singlegame.h) differ only in
// their mode.
//
// A battle map that cannot be loaded when the time comes (its file gone or
// broken) gives the fee back: the coins return to the coin file, the go
// button comes back and the mode window shows `maperror`; the reason goes
// to the log. The menu never leaves for a scene that cannot be built. A fee
// that cannot be written (a full disk) takes nothing, starts nothing and
// shows `saveerror`; the go button stays, to try again.
#include <cstdint>

#include "menu/battle_modes.h"
#include "platform/behaviour.h"

namespace zubly {

class ModeEntry : public engine::Behaviour {
 public:
  engine::ObjectRef nocoin;      // the too-few-coins message
  engine::ObjectRef gamewindow;  // the mode's window, which holds the go button
  engine::ObjectRef gobtn;       // the go button itself
  engine::ObjectRef load;        // the loading indicator
  engine::ObjectRef maperror;    // the line that tells the battle map could not be loaded
  engine::ObjectRef saveerror;   // the line that tells the coins could not be saved

  // The wait from a paid entry to the battle's load, drawn anew each time, s.
  static constexpr double kLoadDelayMin = 2.0, kLoadDelayMax = 4.0;

  void onPointerUp() override;
  // Scheduled by a paid entry: loads the mode's battle scene.
  void loadlevels();

  const modes::BattleMode& mode() const { return mode_; }

 protected:
  explicit ModeEntry(int mode) : mode_(modes::mode(mode)) {}

 private:
  void giveFeeBack(const std::string& problem);

  const modes::BattleMode& mode_;
  int32_t coin = 0;  // the coins read during a press
};

}  // namespace zubly
