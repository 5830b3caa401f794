#include "app/data_folder_claim.h"

#include "platform/log.h"
#include "platform/services/desktop_services.h"
#include "platform/services/files.h"

namespace zubly {

ClaimedDataFolder claimDataFolder(const std::string& dataDir, const char* org, const char* app) {
  ClaimedDataFolder c;
  if (!dataDir.empty()) {
    if (std::string why = engine::prepareWritableFolder(dataDir); !why.empty()) {
      c.badDataDir = "--data-dir " + engine::printable(dataDir) + " " + why;
      return c;
    }
  }
  c.folder = dataDir.empty() ? engine::prefPathDataFolder(org, app) : std::make_shared<engine::FixedDataFolder>(dataDir);
  const std::string path = c.folder->path();
  if (path.empty()) return c;  // no data folder: nothing is saved, nothing to guard
  // A lock that cannot be taken, for any reason, refuses the folder: a
  // second game could be writing the same saves.
  engine::FolderLock::Failure why = engine::FolderLock::Failure::CannotLock;
  std::string reason;
  c.lock = engine::FolderLock::acquire(path, &why, &reason);
  if (!c.lock) {
    if (why == engine::FolderLock::Failure::InUse)
      c.error = "the data folder " + path + " is in use by another running game";
    else if (!dataDir.empty())
      c.badDataDir = "--data-dir " + engine::printable(dataDir) + " cannot be locked: " + engine::printable(reason, 1024);
    else
      c.error = "the data folder " + path + " cannot be locked: " + engine::printable(reason, 1024);
    return c;
  }
  engine::removeLeftTemporaries(path);
  return c;
}

}  // namespace zubly
