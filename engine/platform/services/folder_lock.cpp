/*
 * Takes an exclusive flock on a regular file in the folder and holds it through an open
 * descriptor, which a move hands over and whose closing releases the lock.
 */
#include "platform/services/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

std::optional<FolderLock> FolderLock::acquire(const std::string& folder, Failure* why) {
  auto fail = [why](Failure f) {
    if (why) *why = f;
    return std::nullopt;
  };
  // O_NOFOLLOW: a link planted at the lock's name is never opened.
  std::string path = folder + kFileName;
  // O_NONBLOCK keeps a device at this name from stalling the open, and O_CLOEXEC keeps a launched
  // program from inheriting the descriptor and, with it, the lock.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return fail(Failure::CannotLock);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(Failure::CannotLock);
  }
  int locked;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    // Read errno before the close, which may overwrite it.
    bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return fail(busy ? Failure::InUse : Failure::CannotLock);
  }
  return FolderLock(fd);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // Gives up the lock held so far before taking over the other's.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
