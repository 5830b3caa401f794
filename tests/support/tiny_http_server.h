#pragma once
// A one-thread HTTP server on 127.0.0.1 and an ephemeral port, for the
// tests of the HTTP client and of what the game does with its answers. It
// answers "/missing" with 404 "nope", "/big" with 10000 bytes of 'x',
// "/status/N" with status N and the body "status N", and anything else with
// 200 "hello", closing each connection after the answer. It also answers a
// proxy's requests (a whole address after "GET") by the same rules.
#include <atomic>
#include <string>
#include <thread>

namespace zubly::test {

class TinyHttpServer {
 public:
  TinyHttpServer();
  ~TinyHttpServer();
  TinyHttpServer(const TinyHttpServer&) = delete;
  TinyHttpServer& operator=(const TinyHttpServer&) = delete;

  bool ok() const { return ok_; }
  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }  // answered so far

 private:
  void serve();
  void answer(int client);

  int listener_ = -1;
  int port_ = 0;
  bool ok_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

// A local port that nothing listens on.
int closedPort();

}  // namespace zubly::test
