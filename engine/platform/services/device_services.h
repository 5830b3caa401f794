#pragma once
// Device services behind small interfaces. Each has a real desktop
// implementation (desktop_services.h); tests substitute their own.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ahead/preparer.h"
#include "platform/services/ad_network.h"
#include "platform/services/assets.h"
#include "platform/services/event_queue.h"
#include "platform/services/files.h"

namespace engine {

// The persistent data folder that outlives runs of the app.
class DataFolder {
 public:
  virtual ~DataFolder() = default;
  // Absolute path without a trailing slash.
  virtual std::string path() const = 0;
  // Whether writes into it wait for the disk: a player's folder does; a
  // throwaway folder (the battle simulator's) need not.
  virtual Durability durability() const { return Durability::Synced; }
};

// The device's preferred languages, most preferred first, as ISO 639 codes
// in lower case ("ru", "en", ...). Empty when the system names none.
class SystemLanguage {
 public:
  virtual ~SystemLanguage() = default;
  virtual std::vector<std::string> preferred() const = 0;
};

// Ends the app at the end of the current frame.
class AppControl {
 public:
  virtual ~AppControl() = default;
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
};

// Opens a web address in the device's browser. Only http and https
// addresses are handed on; returns whether the address was accepted.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual bool open(const std::string& url) = 0;
};

struct HttpRequest {
  std::string url;
  size_t maxBytes = 64 * 1024;  // read at most this much of the body
  long connectTimeoutMs = 2000;
  long totalTimeoutMs = 4000;
  // Asked again and again while the request runs (every few milliseconds):
  // true ends it at once, unanswered. For a request whose answer nobody
  // waits for any more (the game quits, the menu that wanted it is gone).
  std::function<bool()> abandoned;
};

struct HttpResponse {
  bool reached = false;  // a response arrived (any status)
  long status = 0;       // HTTP status code, 0 when not reached
  std::string body;      // at most maxBytes
  std::string error;     // why it was not reached
};

// One blocking HTTP GET. Implementations may be called from several threads
// at once (a request can run on a worker thread, BackgroundFetch).
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpResponse get(const HttpRequest& request) = 0;
};

// Integers under string keys, persisted in one file of the data folder.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual std::optional<int> getInt(const std::string& key) const = 0;
  virtual void setInt(const std::string& key, int value) = 0;
};

struct Services {
  Assets assets;  // the game's own read-only files: art, maps, fonts
  std::shared_ptr<DataFolder> dataFolder;
  std::shared_ptr<SystemLanguage> language;
  std::shared_ptr<AppControl> app;
  std::shared_ptr<Browser> browser;
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<PreferenceStore> preferences;
  // Callbacks of the services above, run on the main thread once a frame.
  // The game makes one when none is given.
  std::shared_ptr<EventQueue> events;
  std::shared_ptr<ads::AdNetwork> ads;  // none: the game shows no ads
  // Where work is prepared ahead (pictures, sounds, the probe): the build's
  // Preparer when none is given. The main loop gives it time between frames.
  std::shared_ptr<Preparer> ahead;
};

}  // namespace engine
