#pragma once
// The desktop (and, through SDL2, mobile) implementations of the device
// services.
#include <map>
#include <string>

#include "platform/services/curl_http_client.h"
#include "platform/services/device_services.h"

namespace engine {

// A fixed folder (from --data-dir), created with its missing parents. An
// empty path means there is no data folder.
class FixedDataFolder : public DataFolder {
 public:
  explicit FixedDataFolder(std::string path, Durability durability = Durability::Synced);
  std::string path() const override { return path_; }
  Durability durability() const override { return durability_; }

 private:
  std::string path_;
  Durability durability_;
};

// The platform's per-app folder; empty path if it cannot be had. On Linux
// it is DATA_HOME/org/app/, DATA_HOME being XDG_DATA_HOME when that is an
// absolute path other than the root, else the home folder's .local/share
// (where SDL_GetPrefPath puts it too); elsewhere SDL_GetPrefPath's.
std::shared_ptr<DataFolder> prefPathDataFolder(const char* org, const char* app);
// The data home of the rule above, for those two variables' values (null:
// unset); empty when neither serves.
std::string userDataHome(const char* xdgDataHome, const char* home);

class SdlSystemLanguage : public SystemLanguage {
 public:
  std::vector<std::string> preferred() const override;
};

class FlagAppControl : public AppControl {
 public:
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

 private:
  bool quit_ = false;
};

// Hands http and https addresses to SDL_OpenURL; anything else is refused.
class SdlBrowser : public Browser {
 public:
  bool open(const std::string& url) override;
};
bool isWebAddress(const std::string& url);

// "key=value" lines in one file, rewritten atomically on every change. Lines
// that are not a key and a whole number are ignored; keys holding '=' or a
// line break are refused. An empty path keeps the values in memory only.
class FilePreferenceStore : public PreferenceStore {
 public:
  explicit FilePreferenceStore(std::string path);
  std::optional<int> getInt(const std::string& key) const override;
  void setInt(const std::string& key, int value) override;

 private:
  void load();
  std::string path_;
  std::map<std::string, int> values_;
};

// Everything above, with the data folder and the assets given.
Services desktopServices(std::shared_ptr<DataFolder> dataFolder, Assets assets = {});

}  // namespace engine
