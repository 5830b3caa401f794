#pragma once
// One HTTP GET as work prepared ahead (on a worker thread of its own on the
// desktop): the caller goes on with its work while the request runs, and
// takes the response when it needs it, waiting only for what is left of the
// request. The request's own time limits bound every wait.
#include <memory>
#include <optional>
#include <string>

#include "platform/ahead/preparer.h"
#include "platform/services/device_services.h"

namespace engine {

class BackgroundFetch {
 public:
  // Starts the request at once. Without a client the response is "not
  // reached" from the start.
  BackgroundFetch(Preparer& preparer, std::shared_ptr<HttpClient> client, HttpRequest request);
  // Abandons a request under way (it ends within milliseconds, unanswered),
  // so none outlives its owner and no one waits for an answer not wanted.
  ~BackgroundFetch();
  BackgroundFetch(const BackgroundFetch&) = delete;
  BackgroundFetch& operator=(const BackgroundFetch&) = delete;

  const std::string& url() const { return url_; }
  // Whether the response has arrived (or the request failed).
  bool done() const;
  // The response, waiting for it if need be; every call gives the same one.
  const HttpResponse& wait();

 private:
  class Work;
  std::string url_;
  std::shared_ptr<Work> work_;
  std::unique_ptr<AheadJob> job_;
  std::optional<HttpResponse> response_;
};

}  // namespace engine
