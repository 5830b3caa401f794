/*
 * Opens or creates the lock file, checks that it is a regular file owned by the effective user,
 * then takes an exclusive flock without waiting. The open descriptor carries the lock, so a move
 * hands it over and closing it releases it; the file itself stays on disk.
 */
#include "platform/services/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<FolderLock> FolderLock::acquire(const std::string& folder, Failure* why, std::string* reason) {
  auto fail = [why, reason](Failure f, const std::string& cause) {
    if (why) *why = f;
    if (reason) *reason = cause;
    return std::nullopt;
  };
  // O_NOFOLLOW: a link planted at the lock's name is never opened.
  std::string path = folder + kFileName;
  // O_CLOEXEC keeps the descriptor, and the lock with it, out of programs this process executes.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Saved first, since lstat may overwrite errno.
    const int error = errno;
    struct stat at;
    if (::lstat(path.c_str(), &at) == 0 && S_ISLNK(at.st_mode)) return fail(Failure::CannotLock, path + " is a link");
    if (error == EISDIR) return fail(Failure::CannotLock, path + " is a folder");
    return fail(Failure::CannotLock, path + " cannot be opened: " + std::strerror(error));
  }
  // Zeroed, so a failed fstat is reported as not a regular file.
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    const bool regular = S_ISREG(st.st_mode);
    ::close(fd);
    return fail(Failure::CannotLock, path + (regular ? " belongs to another user" : " is not a regular file"));
  }
  int locked;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return fail(Failure::InUse, path + " is held by another running game");
    return fail(Failure::CannotLock, path + " cannot be locked: " + std::strerror(error));
  }
  return FolderLock(fd);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // Releases the lock held until now, which would otherwise leak.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FolderLock::~FolderLock() {
  // A moved-from lock holds -1 and closes nothing.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
