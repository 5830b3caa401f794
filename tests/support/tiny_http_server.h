#pragma once
// A one-thread HTTP server on 127.0.0.1 and an ephemeral port, for the
// tests of the HTTP client and of what the game does with its answers. It
// answers "/missing" with 404 "nope", "/big" with 10000 bytes of 'x',
// "/status/N" with status N and the body "status N", and anything else with
// 200 "hello", closing each connection after the answer. Hostile answers:
// "/silent" is never answered (the connection stays open until the client
// goes), "/drip" is answered one byte every 200 ms, "/redirect/file" sends
// the client on to a file:// address and "/redirect/here" to "/". It also
// answers a proxy's requests (a whole address after "GET") by the same rules.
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
  // Waits until the client closes the connection or the server stops.
  void waitForClientToGo(int client);
  // Sends `reply` a byte at a time, `gapMs` apart, while the client reads.
  void drip(int client, const std::string& reply, int gapMs);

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
