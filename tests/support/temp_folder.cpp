/*
 * Makes a uniquely named directory on construction, remembers its path and deletes the whole tree
 * on destruction, so tests running side by side share no files.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace zubly::test {

TempFolder::TempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp overwrites the X's in place, so `pattern` holds the real name once this succeeds.
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make a temporary folder " + pattern + ": " + std::strerror(errno));
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;  // a folder already gone is fine
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::write(const std::string& file, const std::string& content) const {
  // Joined without a separator: `file` must bring its own leading slash.
  std::ofstream out(path() + file, std::ios::binary);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path() + file);
}

}  // namespace zubly::test
