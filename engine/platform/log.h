#pragma once
// The game's log: one line per event. Lines are kept so tests can read them
// back, and echoed to standard error unless muted.
#include <string>
#include <vector>

namespace engine {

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
