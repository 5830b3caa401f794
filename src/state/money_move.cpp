/*
 * Changes the coin file, alone or together with other save files, as one step. Constructing a
 * MoneyMove first finishes any journal left on disk and then reads the balance; the calls that
 * follow gather changes in memory, and commit writes them out. One replaced file goes straight to
 * its place, while several files, or a removal, go through temporaries and the journal. The
 * held-fee functions are built on the same moves, and finishMoneyMoves runs the journal and then
 * the fee at the start of a run.
 */
#include "state/money_move.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "platform/log.h"
#include "platform/services/files.h"

namespace zubly {

namespace {

// The files a journal may name: a journal never writes anywhere else,
// whatever it holds.
constexpr const char* kMovedFiles[] = {files::kCoins, files::kRank, files::kHeldFee};

// A journal is a few lines; anything much larger is not one of ours.
constexpr size_t kMaxJournalBytes = 4096;

// Gives the constant that equals a name read from a journal, or nullptr. finishJournal skips a
// name it does not find here, so a file that is moved together with others has to be in
// kMovedFiles to be replayed.
const char* movedFile(const std::string& name) {
  for (const char* f : kMovedFiles)
    if (name == f) return f;
  return nullptr;
}

// Writes every change a journal lists, then removes the journal. A journal
// that is no journal of ours (it cannot be torn: it is replaced atomically)
// is removed unread. Fills `error` and returns false when a write fails;
// the journal then stays.
bool finishJournal(const SaveFiles& saves, std::string& what, std::string& error) {
  const std::string path = saves.pathOf(files::kJournal);
  const auto dur = saves.durability();
  const std::optional<std::string> text = engine::readWholeFile(path, kMaxJournalBytes);
  // With exceptions turned off, text that is not JSON parses to a discarded value, which fails the
  // is_object test below just as the null of an unread file does.
  nlohmann::json journal = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  const bool ours = journal.is_object() && journal.contains("files") && journal["files"].is_array();
  what = ours && journal.value("move", nlohmann::json()).is_string() ? journal["move"].get<std::string>() : "";
  // The journal lists final values, not amounts, so replaying it over files that already changed
  // does no harm: a move from 100 to 400 coins writes "400" again.
  if (ours)
    for (const nlohmann::json& c : journal["files"]) {
      const char* file = c.is_object() && c.contains("file") && c["file"].is_string()
                             ? movedFile(c["file"].get<std::string>())
                             : nullptr;
      if (!file) continue;
      // Anything but a string here means the file is to be removed; commit writes null for that.
      const nlohmann::json& value = c.contains("value") ? c["value"] : nlohmann::json();
      const bool ok = value.is_string() ? engine::replaceFileAtomically(saves.pathOf(file), value.get<std::string>(),
                                                                        dur, &error)
                                        : engine::removeFileDurably(saves.pathOf(file), dur, &error);
      if (!ok) {
        error = std::string(file) + ": " + error;
        return false;
      }
    }
  // Removed last: a kill before this point leaves the journal in place, and the next run repeats
  // the whole replay.
  if (!engine::removeFileDurably(path, dur, &error)) {
    error = std::string(files::kJournal) + ": " + error;
    return false;
  }
  // Success with a filled `error` tells finishMoneyMoves that the journal was thrown away, not
  // replayed.
  if (!ours) error = "not a journal";
  return true;
}

}  // namespace

MoneyMove::MoneyMove(const SaveFiles& saves, std::string what) : saves_(saves), what_(std::move(what)) {
  // A move that could not finish earlier is finished first, so this one
  // starts from what that one left; while it cannot be, nothing moves.
  if (saves_.hasFolder() && !engine::nothingAt(saves_.pathOf(files::kJournal))) {
    std::string earlier, error;
    if (!finishJournal(saves_, earlier, error)) blocked_ = "an earlier move cannot be finished (" + error + ")";
  }
  // Read after the journal is dealt with, so the balance includes what an earlier move wrote.
  before_ = after_ = saves_.readIntOr(files::kCoins, defaults::kCoins);
}

MoneyMove& MoneyMove::addCoins(int64_t coins) {
  if (coins > 0) after_ = saturatingAdd(after_, coins);
  return *this;
}

bool MoneyMove::takeCoins(int64_t coins) {
  // Past this test 0 <= coins <= after_, so the negation below cannot overflow. With 500 coins,
  // taking 200 leaves 300, and then taking 301 is refused.
  if (coins < 0 || after_ < coins) return false;
  after_ = saturatingAdd(after_, -coins);
  return true;
}

MoneyMove& MoneyMove::set(const char* file, std::string value) {
  change(file, std::move(value));
  return *this;
}

MoneyMove& MoneyMove::holdFee(int32_t fee, const std::string& scene) {
  change(files::kHeldFee, std::to_string(fee) + " " + scene);
  return *this;
}

// Keeps one change per file, the latest winning: holdFee followed by dropHeldFee leaves just the
// removal.
void MoneyMove::change(const char* file, std::optional<std::string> value) {
  auto same = [&](const Change& c) { return c.file == file; };
  if (auto it = std::find_if(changes_.begin(), changes_.end(), same); it != changes_.end())
    it->value = std::move(value);
  else
    changes_.push_back({file, std::move(value)});
}

MoneyMove& MoneyMove::dropHeldFee() {
  change(files::kHeldFee, std::nullopt);
  return *this;
}

MoneyMove::Result MoneyMove::commit() {
  Result result;
  result.coins = before_;
  std::vector<Change> changes = changes_;
  // The net balance decides: adding 300 and taking 300 leaves the coin file out of the move.
  if (after_ != before_) changes.insert(changes.begin(), {files::kCoins, std::to_string(after_)});
  auto fail = [&](const std::string& why) {
    result.error = why;
    return result;
  };
  if (!saves_.hasFolder()) return fail("there is no data folder");
  if (!blocked_.empty()) return fail(blocked_);
  const auto dur = saves_.durability();
  // Tested for every file before the first write, so a refusal here leaves nothing to undo.
  for (const Change& c : changes)
    if (!engine::newOrRegularFile(saves_.pathOf(c.file.c_str())))
      return fail(c.file + ": is not a regular file");
  auto done = [&] {
    result.done = true;
    result.coins = after_;
    return result;
  };
  if (changes.empty()) return done();
  std::string error;
  // A lone removal has no value and takes the journal path below.
  if (changes.size() == 1 && changes.front().value) {
    // One file: an atomic replace is the whole move.
    const Change& c = changes.front();
    if (!engine::replaceFileAtomically(saves_.pathOf(c.file.c_str()), *c.value, dur, &error))
      return fail(c.file + ": " + error);
    return done();
  }
  // Every new value is on disk before the journal says the move is made.
  std::vector<std::optional<std::string>> temporaries;
  auto dropTemporaries = [&] {
    for (const auto& t : temporaries)
      if (t) engine::removeFileDurably(*t, engine::Durability::Unsynced);
  };
  nlohmann::json listed = nlohmann::json::array();
  for (const Change& c : changes) {
    std::optional<std::string> t;
    if (c.value) {
      t = engine::writeTemporaryFor(saves_.pathOf(c.file.c_str()), *c.value, dur, &error);
      if (!t) {
        dropTemporaries();
        return fail(c.file + ": " + error);
      }
    }
    // Pushed for removals too, as an empty entry, so that temporaries[i] belongs to changes[i] in
    // the renaming loop.
    temporaries.push_back(t);
    listed.push_back({{"file", c.file}, {"value", c.value ? nlohmann::json(*c.value) : nlohmann::json()}});
  }
  const nlohmann::json journal = {{"move", what_}, {"files", listed}};
  if (!engine::replaceFileAtomically(saves_.pathOf(files::kJournal), journal.dump(), dur, &error)) {
    dropTemporaries();
    return fail(std::string(files::kJournal) + ": " + error);
  }
  // From here on the move is made: what fails now the journal finishes.
  bool applied = true;
  for (size_t i = 0; i < changes.size(); ++i) {
    const std::string path = saves_.pathOf(changes[i].file.c_str());
    const bool ok = temporaries[i] ? engine::commitTemporary(*temporaries[i], path, dur, &error)
                                   : engine::removeFileDurably(path, dur, &error);
    // Cleared whether or not the rename worked, so dropTemporaries afterwards removes just those
    // never tried.
    temporaries[i].reset();
    if (!ok) {
      applied = false;
      break;
    }
  }
  dropTemporaries();
  std::string earlier;
  // After a failed step finishJournal starts over from the journal's own values, so it does not
  // need the temporaries dropped above. If this fails as well, the result is still done, with the
  // note in `error`.
  if (applied ? !engine::removeFileDurably(saves_.pathOf(files::kJournal), dur, &error)
              : !finishJournal(saves_, earlier, error))
    result.error = "made, but its journal is left to finish at the next start (" + error + ")";
  return done();
}

// The line is the fee, a space, then the scene: "50 arena" gives 50 and "arena", and "50" alone
// gives 50 and an empty scene. A fee of zero or less counts as unreadable.
std::optional<HeldFee> heldFee(const SaveFiles& saves) {
  const std::optional<std::string> line = saves.readFirstLine(files::kHeldFee);
  if (!line) return std::nullopt;
  const size_t space = line->find(' ');
  const std::optional<int32_t> fee = parseInt32(line->substr(0, space));
  if (!fee || *fee <= 0) return std::nullopt;
  return HeldFee{*fee, space == std::string::npos ? "" : line->substr(space + 1)};
}

bool releaseHeldFee(const SaveFiles& saves, engine::Log& log) {
  if (!saves.hasFolder() || engine::nothingAt(saves.pathOf(files::kHeldFee))) return true;
  std::string error;
  if (engine::removeFileDurably(saves.pathOf(files::kHeldFee), saves.durability(), &error)) return true;
  log.write(std::string("the battle fee stays held: ") + files::kHeldFee + " cannot be removed (" + error + ")");
  return false;
}

MoneyMove::Result giveHeldFeeBack(const SaveFiles& saves, engine::Log& log, const std::string& why) {
  // Built before the held fee is looked at: if a give-back was cut short, its journal is finished
  // here and removes the hold, so the fee is not paid a second time.
  MoneyMove move(saves, "fee back");
  if (!saves.hasFolder() || engine::nothingAt(saves.pathOf(files::kHeldFee))) return move.commit();
  const std::optional<HeldFee> held = heldFee(saves);
  if (held) move.addCoins(held->fee);
  // Dropped in the same move as the coins are added, so a kill cannot leave the fee both paid and
  // held. An unreadable hold is dropped without adding coins.
  move.dropHeldFee();
  MoneyMove::Result back = move.commit();
  const std::string battle = held ? " for " + engine::printable(held->scene) : "";
  if (!back.done)
    log.write("the battle fee" + battle + " cannot be given back yet: " + back.error);
  else if (held)
    log.write("the fee of " + std::to_string(held->fee) + " coins" + battle + " is given back (" + why + "); coins now " +
              std::to_string(back.coins));
  else
    log.write(std::string("an unreadable ") + files::kHeldFee + " is removed; no fee is given back");
  return back;
}

bool finishMoneyMoves(const SaveFiles& saves, engine::Log& log) {
  if (!saves.hasFolder()) return true;
  if (!engine::nothingAt(saves.pathOf(files::kJournal))) {
    std::string what, error;
    if (!finishJournal(saves, what, error)) {
      log.write("a money move left unfinished cannot be finished yet: " + error);
      return false;
    }
    log.write(error.empty() ? "the money move " + engine::inQuotes(what) + " left unfinished is finished"
                            : std::string("an unreadable ") + files::kJournal + " is removed");
  }
  // A give-back that fails is logged there and does not change the return value, which speaks for
  // the journal alone.
  giveHeldFeeBack(saves, log, "its battle never started");
  return true;
}

}  // namespace zubly
