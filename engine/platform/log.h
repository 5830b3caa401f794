#pragma once
// The game's log: one line per event. Lines are kept so tests can read them
// back, and echoed to standard error unless muted.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text from outside (a file, a script) is shown at most this long in a line.
inline constexpr size_t kMaxShownTextBytes = 80;

// `text` made fit for one line of a log or a message: control characters,
// backslashes and bytes that are not UTF-8 become escapes ("\n", "\x1b",
// "\\"), and it is cut to `maxBytes` with "..." when longer. Valid UTF-8
// (a Russian nickname) stays as it is.
std::string printable(std::string_view text, size_t maxBytes = kMaxShownTextBytes);
// `text` made printable and put in single quotes: how a message shows a
// name or a word from outside ("unknown command: 'jmup'").
std::string inQuotes(std::string_view text);

class Log {
 public:
  void write(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& line) const;
  void setEcho(bool echo) { echo_ = echo; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  bool echo_ = true;
};

}  // namespace engine
