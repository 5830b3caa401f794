#pragma once
// One game at a time owns a data folder: the owner holds an advisory lock on
// a lock file inside it for the whole run, so two games can never write the
// same save files. The lock goes with the process, however it ends.
#include <optional>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class Failure { InUse, CannotLock };

  // Takes the lock of `folder`, or tells why not: another process holds it,
  // or the lock file cannot be made or used (the folder is missing or not
  // writable; a folder, FIFO, link or another user's file stands at its
  // name). `reason`, when given, gets the cause in words.
  static std::optional<FolderLock> acquire(const std::string& folder, Failure* why = nullptr,
                                           std::string* reason = nullptr);

  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // The lock file's name inside the folder.
  static constexpr const char* kFileName = "/.lock";

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace engine
