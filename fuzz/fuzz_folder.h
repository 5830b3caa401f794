#pragma once
// A data folder for a whole fuzzing run, made on first use, in memory
// (/dev/shm) where there is one so that file writes cost no disk flushes,
// and removed when the run ends.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace zubly::fuzz {

class FuzzFolder {
 public:
  explicit FuzzFolder(const char* name) {
    std::error_code ec;
    std::string base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/" + name + "-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~FuzzFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace zubly::fuzz
