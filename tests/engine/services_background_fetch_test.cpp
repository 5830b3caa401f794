// A request on a worker thread: the caller goes on while it runs and takes
// the response when it needs it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/services/background_fetch.h"
#include "platform/services/curl_http_client.h"
#include "support/worker_threads.h"

namespace {

// Answers only when the test lets it, so a test can see the caller go on
// while the request is still running.
class GatedClient : public engine::HttpClient {
 public:
  engine::HttpResponse get(const engine::HttpRequest& request) override {
    std::unique_lock lock(mutex_);
    asked_ = request.url;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    if (request.url == "throw") throw std::runtime_error("client broke");
    return {.reached = true, .status = 200, .body = "page of " + request.url};
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  std::string waitUntilAsked() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !asked_.empty(); });
    return asked_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  std::string asked_;
};

}  // namespace

TEST(BackgroundFetch, RunsWhileTheCallerGoesOnAndHandsOverTheResponse) {
  auto client = std::make_shared<GatedClient>();
  engine::BackgroundFetch fetch(zubly::test::workerThreads(), client, {.url = "http://example.com/"});
  // The constructor has returned while the client is still held.
  EXPECT_EQ(client->waitUntilAsked(), "http://example.com/");
  EXPECT_FALSE(fetch.done());
  EXPECT_EQ(fetch.url(), "http://example.com/");
  client->open();
  const engine::HttpResponse& r = fetch.wait();
  EXPECT_TRUE(fetch.done());
  EXPECT_TRUE(r.reached);
  EXPECT_EQ(r.body, "page of http://example.com/");
  EXPECT_EQ(&fetch.wait(), &r) << "every wait gives the same response";
}

TEST(BackgroundFetch, AThrowingOrMissingClientIsANotReachedResponse) {
  auto client = std::make_shared<GatedClient>();
  client->open();
  engine::BackgroundFetch broken(zubly::test::workerThreads(), client, {.url = "throw"});
  EXPECT_FALSE(broken.wait().reached);
  EXPECT_EQ(broken.wait().error, "client broke");

  engine::BackgroundFetch none(zubly::test::workerThreads(), nullptr, {.url = "http://example.com/"});
  EXPECT_TRUE(none.done());
  EXPECT_FALSE(none.wait().reached);
}

TEST(BackgroundFetch, GoingAwayWaitsForTheRequest) {
  auto client = std::make_shared<GatedClient>();
  {
    engine::BackgroundFetch fetch(zubly::test::workerThreads(), client, {.url = "http://example.com/"});
    client->waitUntilAsked();
    client->open();
  }  // the worker has ended here; nothing runs on after its owner
  EXPECT_EQ(client.use_count(), 1) << "the worker let go of the client";
}

// A request to a server that never answers, its owner gone: the request is
// abandoned at once instead of running out its time limits (a minute here).
TEST(BackgroundFetch, GoingAwayAbandonsARequestNoOneAnswers) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(::listen(listener, 4), 0);  // connections wait in the backlog, unanswered
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(at.sin_port)) + "/";
  auto client = std::make_shared<engine::CurlHttpClient>();
  const auto start = std::chrono::steady_clock::now();
  {
    engine::BackgroundFetch fetch(zubly::test::workerThreads(), client,
                                  {.url = url, .connectTimeoutMs = 60000, .totalTimeoutMs = 60000});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fetch.done());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "its time limit was waited out";
  ::close(listener);
}
