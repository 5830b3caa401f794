#include "platform/services/background_fetch.h"

#include <exception>

namespace engine {

// The whole request in one step.
class BackgroundFetch::Work : public AheadWork {
 public:
  Work(std::shared_ptr<HttpClient> client, HttpRequest request)
      : client_(std::move(client)), request_(std::move(request)) {}
  // A stop (the owner is gone: the game quits, the menu went) abandons the
  // request at once instead of waiting out its time limits.
  bool step(const StopToken& stop) override {
    try {
      HttpRequest request = request_;
      request.abandoned = [&stop] { return stop.stop_requested(); };
      response_ = client_->get(request);
    } catch (const std::exception& e) {
      response_ = HttpResponse{.error = e.what()};
    }
    return false;
  }
  // Only once the work is complete.
  HttpResponse response() { return std::move(response_); }

 private:
  std::shared_ptr<HttpClient> client_;
  HttpRequest request_;
  HttpResponse response_{.error = "not run"};
};

BackgroundFetch::BackgroundFetch(Preparer& preparer, std::shared_ptr<HttpClient> client, HttpRequest request)
    : url_(request.url) {
  if (!client) {
    response_ = HttpResponse{.error = "no HTTP client"};
    return;
  }
  work_ = std::make_shared<Work>(std::move(client), std::move(request));
  job_ = preparer.start(work_);
}

// The job waits for its step (a thread's) or drops it unstarted (a slice's).
BackgroundFetch::~BackgroundFetch() = default;

bool BackgroundFetch::done() const { return response_ || job_->done(); }

const HttpResponse& BackgroundFetch::wait() {
  if (!response_) {
    job_->finish();
    response_ = work_->response();
  }
  return *response_;
}

}  // namespace engine
