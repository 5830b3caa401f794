/*
 * Runs one GET on its own thread and keeps the response once collected, so later waits return the
 * stored one.
 */
#include "platform/services/background_fetch.h"

#include <chrono>
#include <exception>

namespace engine {

BackgroundFetch::BackgroundFetch(std::shared_ptr<HttpClient> client, HttpRequest request) : url_(request.url) {
  if (!client) {
    response_ = HttpResponse{.error = "no HTTP client"};
    return;
  }
  // The future of std::async waits for its thread when it goes.
  future_ = std::async(std::launch::async, [client = std::move(client), request = std::move(request)] {
    try {
      return client->get(request);
    } catch (const std::exception& e) {
      return HttpResponse{.error = e.what()};
    }
  });
}

bool BackgroundFetch::done() const {
  // The stored response is tested first: get() leaves the future without a state, and so does a
  // missing client, and wait_for must not be called on such a future.
  return response_ || future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const HttpResponse& BackgroundFetch::wait() {
  if (!response_) response_ = future_.get();
  return *response_;
}

}  // namespace engine
