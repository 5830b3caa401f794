#pragma once
// A money move: one change of the coin file, alone or together with other
// save files, that a kill at any moment leaves whole: either every file as
// it was before, or every file as it is after, never half of it.
//
//   MoneyMove move(saveFilesOf(game()), "video reward");
//   move.addCoins(300);                       // or takeCoins(price), set(files::kRank, "2")
//   const MoneyMove::Result paid = move.commit();
//   if (!paid.done) {                         // nothing changed: tell the player, log paid.error
//     ...
//   }
//   setLabel(coinLabel, std::to_string(paid.coins));
//
// How: the new content of every file goes into a temporary beside it; then
// the journal (files::kJournal) that lists every new value is written and
// synced, and from that moment the move counts as made; then the
// temporaries are renamed over their files and the journal is removed. A
// move of the coin file alone needs no journal: one atomic replace is whole
// already. finishMoneyMoves, at the start of a run, writes what a journal it
// finds lists (so a move killed halfway is completed), and gives back a
// battle fee that was taken for a battle that never started.
//
// The battle fee: the entry move takes the fee and holds it (holdFee), in
// the same move; the battle scene, once built, releases the hold
// (releaseHeldFee). A fee still held at the next start, or when the battle
// map turns out to be broken, comes back (giveHeldFeeBack).
//
// The save files keep their names and bytes; the journal and the held fee
// are two files of their own beside them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/save_files.h"

namespace engine {
class Log;
}

namespace zubly {

class MoneyMove {
 public:
  struct Result {
    bool done = false;  // every file holds its new value (or will, from the journal)
    int32_t coins = 0;  // the balance the coin file holds now: the new one, or the old one
    std::string error;  // why it was not done (for the log); empty when done
  };

  // `what` names the move in log lines ("rank purchase", "banking").
  // The coin balance is read here, from the file: a coin file that is absent
  // or holds no number counts as the default balance.
  MoneyMove(const SaveFiles& saves, std::string what);

  // The balance the move starts from, and the balance it ends with.
  int32_t coinsBefore() const { return before_; }
  int32_t coinsAfter() const { return after_; }

  // Adds coins (saturating at the 32-bit limit). A negative amount is
  // refused: takeCoins is the only way down.
  MoneyMove& addCoins(int64_t coins);
  // Takes coins when the balance covers them; false (and nothing taken)
  // when it does not, so the balance never goes below zero.
  bool takeCoins(int64_t coins);
  // Sets another save file to `value` in the same move.
  MoneyMove& set(const char* file, std::string value);
  // Holds `fee` coins for a battle on `scene` until the battle starts.
  MoneyMove& holdFee(int32_t fee, const std::string& scene);
  // Ends the hold of a held fee in the same move (the fee going back).
  MoneyMove& dropHeldFee();

  // Writes the move. Not done (disk full, read-only, no data folder, a
  // journal of an earlier move that cannot be finished): every file stays
  // as it was. A move that changes nothing is done at once.
  Result commit();

 private:
  struct Change {
    std::string file;                   // a name in files::
    std::optional<std::string> value;   // nothing: the file is removed
  };
  void change(const char* file, std::optional<std::string> value);

  SaveFiles saves_;
  std::string what_;
  std::string blocked_;  // why no move can be made now; empty when one can
  int32_t before_ = 0;
  int32_t after_ = 0;
  std::vector<Change> changes_;
};

// The fee a held-fee file holds and the battle it was taken for; nothing
// when there is no such file or it cannot be read.
struct HeldFee {
  int32_t fee = 0;
  std::string scene;
};
std::optional<HeldFee> heldFee(const SaveFiles& saves);

// The battle has started: the fee is spent for good. Returns whether no fee
// is held any more.
bool releaseHeldFee(const SaveFiles& saves, engine::Log& log);
// Gives a held fee back to the coin file in one move and logs it with
// `why`. Done when there was nothing to give back.
MoneyMove::Result giveHeldFeeBack(const SaveFiles& saves, engine::Log& log, const std::string& why);

// At the start of a run, before anything reads the save files: completes a
// move whose journal is there, then gives back a fee still held. Each step
// writes one log line. Returns false when a journal could not be finished
// (it stays for the next try).
bool finishMoneyMoves(const SaveFiles& saves, engine::Log& log);

}  // namespace zubly
