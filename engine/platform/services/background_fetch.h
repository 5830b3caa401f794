#pragma once
// One HTTP GET on a worker thread of its own: the caller goes on with its
// work while the request runs, and takes the response when it needs it,
// waiting only for what is left of the request. The request's own time
// limits bound every wait.
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/device_services.h"

namespace engine {

class BackgroundFetch {
 public:
  // Starts the request at once. Without a client the response is "not
  // reached" from the start.
  BackgroundFetch(std::shared_ptr<HttpClient> client, HttpRequest request);
  // Waits for the worker, so no request outlives its owner.
  ~BackgroundFetch() = default;
  BackgroundFetch(const BackgroundFetch&) = delete;
  BackgroundFetch& operator=(const BackgroundFetch&) = delete;

  const std::string& url() const { return url_; }
  // Whether the response has arrived (or the request failed).
  bool done() const;
  // The response, waiting for it if need be; every call gives the same one.
  const HttpResponse& wait();

 private:
  std::string url_;
  std::future<HttpResponse> future_;
  std::optional<HttpResponse> response_;
};

}  // namespace engine
