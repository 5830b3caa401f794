#pragma once
// The eight one-line save files in the persistent data folder and the four
// operations every reader and writer uses. Each call opens and closes its
// file; nothing is cached between calls.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/services/files.h"

namespace zubly {

// File names, each joined directly to the data folder's path.
namespace files {
inline constexpr const char* kCoins = "/mon.txt";
inline constexpr const char* kRank = "/uro.txt";
inline constexpr const char* kLanguage = "/yaz.txt";
inline constexpr const char* kMusic = "/toggle.txt";
inline constexpr const char* kRating = "/led.txt";
inline constexpr const char* kHatAd = "/dop.txt";
inline constexpr const char* kNickname = "/ima.txt";
inline constexpr const char* kHat = "/hat.txt";
// Beside the save files, the money moves' own two (money_move.h): the
// journal of a move under way, and the fee held for a battle not yet begun.
inline constexpr const char* kJournal = "/money.journal";
inline constexpr const char* kHeldFee = "/fee.held";
// And ours: present once the player has finished a battle (its first
// battle's hints are then never shown again).
inline constexpr const char* kBattleFinished = "/battled.txt";
}  // namespace files

// Defaults (the language's depends on the device, the rating's on the menu).
namespace defaults {
inline constexpr int kCoins = 1000;
inline constexpr int kRank = 1;
inline constexpr const char* kMusic = "on";
inline constexpr int kHatAd = 0;
inline constexpr const char* kNickname = "Zubly";
inline constexpr int kHat = 1;
}  // namespace defaults

// Words stored in the word files.
namespace words {
inline constexpr const char* kEnglish = "en";
inline constexpr const char* kRussian = "ru";
inline constexpr const char* kOn = "on";
inline constexpr const char* kOff = "off";
}  // namespace words

// The longest first line a save file may hold; a save value is a few bytes
// and a nickname a few dozen. Reading never takes more than this (and one
// line end) from a file, so a huge file costs nothing.
inline constexpr size_t kMaxSaveValueBytes = 4096;

class SaveFiles {
 public:
  // `folder` without a trailing slash. An empty folder means there is no data
  // folder: nothing is present, nothing reads and every write fails, instead
  // of the files landing at the root of the file system. `durability` is
  // the folder's: whether replaces wait for the disk.
  explicit SaveFiles(std::string folder, engine::Durability durability = engine::Durability::Synced)
      : folder_(std::move(folder)), durability_(durability) {}

  std::string pathOf(const char* file) const { return folder_ + file; }
  bool hasFolder() const { return !folder_.empty(); }
  engine::Durability durability() const { return durability_; }
  bool exists(const char* file) const;
  // Up to the first line end (LF, CR or CRLF) or the end of the file; an
  // empty or unreadable file, anything but a regular file, and a first line
  // longer than kMaxSaveValueBytes yield no value.
  std::optional<std::string> readFirstLine(const char* file) const;
  // The first line as a 32-bit signed decimal integer, white space around it
  // and one sign allowed; nothing when it is no such number.
  std::optional<int32_t> readInt(const char* file) const;
  // readInt, or `fallback` when the file is absent, empty or not a number.
  int32_t readIntOr(const char* file, int32_t fallback) const;
  // Replaces the whole content with the value, no line end. Atomic: a crash
  // leaves the old or the new value. Only a regular file, or nothing, is
  // replaced (engine::replaceFileAtomically). Returns whether it was written.
  bool replace(const char* file, const std::string& value) const;
  bool replace(const char* file, int64_t value) const { return replace(file, std::to_string(value)); }

  // Read-add-write of the coin file. The sum saturates at the limits of a
  // 32-bit signed integer instead of overflowing. A coin file that is absent
  // or holds no number counts as the default balance. Returns the balance the
  // file now holds: the new one, or the old one when the write failed.
  int32_t addCoins(int64_t delta) const;

 private:
  std::string folder_;
  engine::Durability durability_;
};

// The value a save file's first bytes hold: up to the first line end (LF,
// CR or CRLF), or all of them when there is none; no value when they are
// empty or hold no line end within kMaxSaveValueBytes.
std::optional<std::string> firstLineOf(const std::string& bytes);
// Parses a whole decimal integer with optional surrounding white space and
// one leading sign; nothing if the text is anything else or out of range.
std::optional<int32_t> parseInt32(const std::string& text);
// a + b clamped to the 32-bit signed range, for any b.
int32_t saturatingAdd(int32_t a, int64_t b);

}  // namespace zubly
