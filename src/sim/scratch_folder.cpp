/*
 * Makes a temporary directory and deletes it again at the end.
 */
#include "sim/scratch_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace zubly::sim {

ScratchFolder::ScratchFolder() {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "zubly-sim-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  // mkdtemp writes the final name over the X's, so it needs a writable, zero-ended buffer.
  buf.push_back('\0');
  if (mkdtemp(buf.data())) path_ = buf.data();
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // With ec given, a failed removal doesn't throw out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace zubly::sim
