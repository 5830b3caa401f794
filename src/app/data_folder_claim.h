#pragma once
// The data folder a run of the game owns: the one given on the command line
// or the platform's per-app folder, locked for the whole run so that no
// second game writes the same save files, and cleared of the temporaries
// that writers which died left behind.
#include <memory>
#include <optional>
#include <string>

#include "platform/services/device_services.h"
#include "platform/services/folder_lock.h"

namespace zubly {

struct ClaimedDataFolder {
  std::shared_ptr<engine::DataFolder> folder;
  std::optional<engine::FolderLock> lock;  // empty when the folder cannot be locked (no folder)
  std::string error;                       // why the run must not go on; empty when it may
  // Why the folder the command line named cannot serve (a file stands
  // there or above it, it cannot be created or written): a usage error.
  std::string badDataDir;
};

// `dataDir` empty: the platform's folder for `org` and `app` (when that one
// cannot serve, the game runs without saving). A given `dataDir` is created
// when missing.
ClaimedDataFolder claimDataFolder(const std::string& dataDir, const char* org, const char* app);

}  // namespace zubly
