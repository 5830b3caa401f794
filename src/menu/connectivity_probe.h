#pragma once
// The menu's connectivity probe: one GET of a well-known page, of which at
// most 80 characters are read, within a 2 s connect and a 3 s total limit.
// The menu scene starts it ahead (on a worker thread on the desktop) the moment its load is asked
// for, or earlier when the logo that leads to it is built (ProbeAhead), so
// the start-up waits only for what is left of it.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/services/background_fetch.h"
#include "platform/services/device_services.h"

namespace zubly::probe {

inline constexpr size_t kReadChars = 80;
inline constexpr long kConnectLimitMs = 2000;
inline constexpr long kTotalLimitMs = 3000;

engine::HttpRequest requestFor(const std::string& url);

// What GetHtmlFromUri returns for a response: for a status from 200 to 298,
// the 80 characters of a buffer filled with the start of the body (NULs
// after a shorter body); for anything else, or no response, empty.
std::string pageStart(const engine::HttpResponse& response);

// A probe started ahead of the menu's build. The scene's preparation starts
// it; the scene's build hands it to the menu controller.
class ProbeAhead {
 public:
  // Starts a probe of `url`, unless one of the same page is already running.
  void start(engine::Preparer& preparer, std::shared_ptr<engine::HttpClient> client, const std::string& url);
  // The probe started, if any; the next take gives none until a new start.
  std::shared_ptr<engine::BackgroundFetch> take() { return std::move(pending_); }

 private:
  std::shared_ptr<engine::BackgroundFetch> pending_;
};

}  // namespace zubly::probe
