#include "platform/services/files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#ifdef __EMSCRIPTEN__
#include "platform/web/browser_storage.h"
#endif

namespace engine {

namespace {

// A temporary is the target's name, this infix and six characters that
// mkstemp picks.
constexpr const char* kTemporaryInfix = ".tmp.";
constexpr size_t kTemporaryInfixLength = 5;
constexpr size_t kTemporaryUniqueLength = 6;
constexpr size_t kReadChunkBytes = 64 * 1024;

bool isRegular(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeAll(int fd, const std::string& content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a finished rename durable; a failure here still leaves the old or
// the new content, so it is not an error.
void syncFolderOf(const std::string& path) {
#ifdef __EMSCRIPTEN__
  // In a browser the folder lives in memory until the page stores it.
  persistBrowserStorage();
#endif
  int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Records why an operation failed, when the caller asked; always false.
bool failed(std::string* error, const std::string& cause) {
  if (error) *error = cause;
  return false;
}

}  // namespace

std::string prepareWritableFolder(const std::string& path) {
  std::string folder = path;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // Each step of the path, the folder itself last.
  for (size_t i = 1; i <= folder.size(); ++i) {
    if (i < folder.size() && folder[i] != '/') continue;
    const std::string step = folder.substr(0, i);
    struct stat st;
    if (::stat(step.c_str(), &st) == 0) {  // a link counts as what it leads to
      if (S_ISDIR(st.st_mode)) continue;
      return i == folder.size() ? "is not a folder" : "lies under " + step + ", which is not a folder";
    }
    if (::mkdir(step.c_str(), 0700) == 0) continue;
    const int error = errno;
    if (!isFolder(step)) return std::string("cannot be created: ") + std::strerror(error);
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "cannot be written";
  return "";
}

bool fileExists(const std::string& path) { return isRegular(path); }

bool nothingAt(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

bool newOrRegularFile(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode);
}

std::optional<std::string> readFilePrefix(const std::string& path, size_t maxBytes) {
  // Checked before opening, so a device is never opened at all, and again on
  // the open file in case the name changed in between. O_NONBLOCK keeps a
  // FIFO from waiting for a writer.
  if (!isRegular(path)) return std::nullopt;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  out.reserve(std::min(maxBytes, static_cast<size_t>(std::max<off_t>(st.st_size, 0))));
  std::vector<char> chunk(std::min(maxBytes, kReadChunkBytes));
  bool ok = true;
  while (out.size() < maxBytes) {
    ssize_t n = ::read(fd, chunk.data(), std::min(chunk.size(), maxBytes - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    out.append(chunk.data(), static_cast<size_t>(n));
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return out;
}

std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes) {
  if (maxBytes == SIZE_MAX) --maxBytes;
  auto content = readFilePrefix(path, maxBytes + 1);  // one more byte tells a file that is too long
  if (content && content->size() > maxBytes) return std::nullopt;
  return content;
}

std::optional<std::string> writeTemporaryFor(const std::string& path, const std::string& content, Durability durability,
                                             std::string* error) {
  if (path.empty()) {
    failed(error, "no path");
    return std::nullopt;
  }
  std::string name = path + kTemporaryInfix + std::string(kTemporaryUniqueLength, 'X');
  // mkostemp creates with O_EXCL (mode 0600): an existing file or link of
  // that name makes it try another, and nothing is ever opened through a link.
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    failed(error, std::strerror(errno));
    return std::nullopt;
  }
  int cause = 0;
  bool ok = writeAll(fd, content) && (durability == Durability::Unsynced || ::fsync(fd) == 0);
  if (!ok) cause = errno;
  if (::close(fd) != 0 && ok) ok = false, cause = errno;
  if (!ok) {
    ::unlink(name.c_str());
    // A short write with no error of its own is a full disk.
    failed(error, std::strerror(cause != 0 ? cause : ENOSPC));
    return std::nullopt;
  }
  return name;
}

bool commitTemporary(const std::string& temporary, const std::string& path, Durability durability, std::string* error) {
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    failed(error, std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  if (durability == Durability::Synced) syncFolderOf(path);
  return true;
}

bool replaceFileAtomically(const std::string& path, const std::string& content, Durability durability,
                           std::string* error) {
  if (path.empty()) return failed(error, "no path");
  if (!newOrRegularFile(path)) return failed(error, "is not a regular file");
  auto temporary = writeTemporaryFor(path, content, durability, error);
  return temporary && commitTemporary(*temporary, path, durability, error);
}

bool removeFileDurably(const std::string& path, Durability durability, std::string* error) {
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return true;
    return failed(error, std::strerror(errno));
  }
  if (durability == Durability::Synced) syncFolderOf(path);
  return true;
}

bool isTemporaryName(const std::string& name) {
  constexpr size_t tail = kTemporaryInfixLength + kTemporaryUniqueLength;
  if (name.size() <= tail || name.compare(name.size() - tail, kTemporaryInfixLength, kTemporaryInfix) != 0)
    return false;
  return std::all_of(name.end() - kTemporaryUniqueLength, name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

int removeLeftTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Only the plain files a writer made go, never a link or a folder.
    std::error_code kindError;
    if (!isTemporaryName(it->path().filename().string()) || !it->is_regular_file(kindError) || it->is_symlink(kindError))
      continue;
    removed += ::unlink(it->path().c_str()) == 0;
  }
  return removed;
}

}  // namespace engine
