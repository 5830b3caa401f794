#pragma once
// The game's own read-only files (art, maps, fonts), named by paths relative
// to the asset folder: "art/ui/heart.svg", "maps/map1.tmj". Every read goes
// through SDL's file streams, so the same names work where SDL reads them
// from inside the app's package: on Android the folder is empty and a
// relative name is a file of the package's assets. A name that is an
// absolute path stands for itself (a test's file, a map in the making).
#include <cstddef>
#include <optional>
#include <string>

#include "platform/services/files.h"

struct SDL_RWops;

namespace engine {

class Assets {
 public:
  // Names relative to the package (Android) or the working folder.
  Assets() = default;
  // Names relative to `folder` (no trailing slash needed).
  explicit Assets(std::string folder);

  const std::string& folder() const { return folder_; }
  // The path SDL opens for `name`.
  std::string pathOf(const std::string& name) const;
  // A stream on the file for reading (the caller closes it, or hands it to
  // SDL to close), or nullptr when there is no such regular file.
  SDL_RWops* open(const std::string& name) const;
  // The whole file; nothing when it is missing, unreadable or longer than
  // `maxBytes`.
  std::optional<std::string> read(const std::string& name, size_t maxBytes = kMaxWholeFileBytes) const;
  // Whether the file can be opened.
  bool has(const std::string& name) const;

 private:
  std::string folder_;
};

// Where a game finds its assets.
struct AssetSearch {
  std::string override;  // a folder given for development (--assets); used alone when set
  // The installed folder as a path relative to the executable's folder
  // ("../share/zubly/assets"); tried after "assets" beside the executable,
  // which is where the build tree keeps them.
  std::string installed;
};

// The assets the search finds: the override if it is a folder, else the
// first of the folders beside the executable that exists. Where SDL knows
// no folder of the executable (Android), the package's own assets. Nothing,
// with `error` naming the folders tried, when none exists.
std::optional<Assets> findAssets(const AssetSearch& search, std::string& error);

}  // namespace engine
