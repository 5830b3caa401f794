/*
 * Bounds the probe's request, cuts its response to fixed-length text and holds one fetch until
 * taken.
 */
#include "menu/connectivity_probe.h"

#include <algorithm>

namespace zubly::probe {

engine::HttpRequest requestFor(const std::string& url) {
  return {.url = url, .maxBytes = kReadChars, .connectTimeoutMs = kConnectLimitMs, .totalTimeoutMs = kTotalLimitMs};
}

std::string pageStart(const engine::HttpResponse& response) {
  if (!response.reached || response.status < 200 || response.status > 298) return {};
  std::string buffer(kReadChars, '\0');
  // Equal lengths go out and in, so even an empty body with status 200 yields 80 characters, not
  // an empty string.
  buffer.replace(0, std::min(response.body.size(), kReadChars), response.body, 0, kReadChars);
  return buffer;
}

void ProbeAhead::start(engine::Preparer& preparer, std::shared_ptr<engine::HttpClient> client, const std::string& url) {
  // A finished fetch also counts here until take() empties the slot.
  if (pending_ && pending_->url() == url) return;
  pending_ = std::make_shared<engine::BackgroundFetch>(preparer, std::move(client), requestFor(url));
}

}  // namespace zubly::probe
