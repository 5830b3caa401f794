/*
 * Maps asset names to paths, reads them through SDL streams and finds the folder they are relative
 * to. Opening, reading and testing a file share one route: pathOf joins the name to the folder,
 * openable filters the result, and SDL opens it. Failures come back as null or empty results.
 */
#include "platform/services/assets.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace engine {

namespace {

constexpr size_t kReadChunkBytes = 64 * 1024;

bool isFolder(const std::string& path) {
  // The error_code overload makes a missing or inaccessible path false instead of throwing.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

// Only regular files are opened where the name is a file system path: a
// FIFO or a device in its place would block or never end. On Android a
// relative name is inside the package, where SDL alone can look.
bool openable(const std::string& path) {
#ifdef __ANDROID__
  if (!path.empty() && path.front() != '/') return true;
#endif
  return fileExists(path);
}

// The executable's folder with a trailing slash, or empty when SDL knows none.
std::string executableFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string folder = base;
  SDL_free(base);
  return folder;
}

}  // namespace

Assets::Assets(std::string folder) : folder_(std::move(folder)) {
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

std::string Assets::pathOf(const std::string& name) const {
  if (folder_.empty() || (!name.empty() && name.front() == '/')) return name;
  return folder_ + "/" + name;
}

SDL_RWops* Assets::open(const std::string& name) const {
  std::string path = pathOf(name);
  if (name.empty() || !openable(path)) return nullptr;
  return SDL_RWFromFile(path.c_str(), "rb");
}

std::optional<std::string> Assets::read(const std::string& name, size_t maxBytes) const {
  SDL_RWops* rw = open(name);
  if (!rw) return std::nullopt;
  std::string out;
  Sint64 size = SDL_RWsize(rw);
  // The size is only a hint, negative when SDL cannot tell; capping it keeps a huge file from
  // reserving more than the limit.
  if (size > 0) out.reserve(static_cast<size_t>(std::min<Sint64>(size, static_cast<Sint64>(maxBytes))));
  std::vector<char> chunk(kReadChunkBytes);
  bool tooLong = false;
  for (;;) {
    size_t n = SDL_RWread(rw, chunk.data(), 1, chunk.size());
    if (n == 0) break;
    // The text never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100000, a
    // first chunk of 65536 leaves 34464: a next chunk of 34464 still fits, one byte more rejects
    // the whole file.
    if (n > maxBytes - out.size()) {
      tooLong = true;
      break;
    }
    out.append(chunk.data(), n);
  }
  SDL_RWclose(rw);
  if (tooLong) return std::nullopt;
  return out;
}

bool Assets::has(const std::string& name) const {
  SDL_RWops* rw = open(name);
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

std::optional<Assets> findAssets(const AssetSearch& search, std::string& error) {
  if (!search.override.empty()) {
    // A wrong override ends the search instead of falling back to other assets.
    if (isFolder(search.override)) return Assets(search.override);
    error = "no asset folder at " + search.override;
    return std::nullopt;
  }
  std::string base = executableFolder();
  if (base.empty()) {
#ifdef __ANDROID__
    return Assets();
#else
    error = "the game's own folder is unknown; give --assets DIR";
    return std::nullopt;
#endif
  }
  std::vector<std::string> tried;
  for (const std::string& relative : {std::string("assets"), search.installed}) {
    if (relative.empty()) continue;
    // SDL's base path ends in a separator, so plain joining works: "/opt/bin/" and "../share/a"
    // become "/opt/share/a".
    std::string folder = std::filesystem::path(base + relative).lexically_normal().string();
    if (isFolder(folder)) return Assets(folder);
    tried.push_back(folder);
  }
  error = "no asset folder at";
  for (const std::string& folder : tried) error += " " + folder;
  error += "; give --assets DIR";
  return std::nullopt;
}

}  // namespace engine
