/*
 * Wraps POSIX calls and streams into helpers that report failure through their return value and
 * throw no errors of their own. Replacing a file goes through writeAll, which finishes partial
 * writes, before the new content takes over the old name.
 */
#include "platform/services/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

bool fileExists(const std::string& path) {
  struct stat st;
  // A directory or device under that name counts as no file.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  // Streaming an empty file sets the failbit of `ss`, but str() still gives an empty string, so an
  // empty file stays distinct from an unreadable one.
  ss << in.rdbuf();
  return ss.str();
}

static bool writeAll(int fd, const std::string& content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    // write may accept fewer bytes than asked, so the loop moves `p` on by what was taken.
    ssize_t n = ::write(fd, p, left);
    // A signal can interrupt the call before a byte is written; that is no failure, so the same
    // bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

bool replaceFileAtomically(const std::string& path, const std::string& content) {
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The flush comes before the rename; otherwise a power loss could leave the new name on content
  // that never reached the disk.
  bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
  // close stands first in the condition so that the descriptor is released even after a failed
  // write.
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
