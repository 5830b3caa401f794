#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/services/desktop_services.h"

namespace {

// A one-thread HTTP server on 127.0.0.1 and an ephemeral port. It answers
// "/missing" with 404, "/big" with 10000 bytes and anything else with 200
// "hello", closing each connection after the answer.
class TinyHttpServer {
 public:
  TinyHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    ok_ = listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
          ::listen(listener_, 8) == 0 && ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    port_ = ntohs(addr.sin_port);
    if (ok_) thread_ = std::thread([this] { serve(); });
  }
  ~TinyHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
  }
  bool ok() const { return ok_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;  // wake up now and then to see stop_
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      answer(client);
      ::close(client);
    }
  }
  static void answer(int client) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(client, buf, sizeof buf, 0);
      if (n <= 0) return;
      request.append(buf, static_cast<size_t>(n));
    }
    std::string path = request.substr(4, request.find(' ', 4) - 4);  // after "GET "
    std::string status = path == "/missing" ? "404 Not Found" : "200 OK";
    std::string body = path == "/missing" ? "nope" : path == "/big" ? std::string(10000, 'x') : "hello";
    std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body;
    // MSG_NOSIGNAL: a client that stops reading early must not kill the tests.
    ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  int listener_ = -1;
  int port_ = 0;
  bool ok_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A local port that nothing listens on.
int closedPort() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(s);
  return ntohs(addr.sin_port);
}

// Keeps every request on 127.0.0.1 even if the environment names a proxy.
class ServicesHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
      if (const char* old = getenv(name)) saved_.emplace_back(name, old);
      setenv(name, "*", 1);
    }
  }
  void TearDown() override {
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    for (auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace

TEST_F(ServicesHttp, GetReachesTheServerWhateverTheStatus) {
  TinyHttpServer server;
  ASSERT_TRUE(server.ok());
  engine::CurlHttpClient http;
  struct Case {
    std::string path;
    long status;
    std::string body;
  };
  const Case cases[] = {{"/", 200, "hello"}, {"/missing", 404, "nope"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::HttpResponse r = http.get({.url = server.url(c.path)});
    EXPECT_TRUE(r.reached) << r.error;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
  }
}

TEST_F(ServicesHttp, BodyCapKeepsExactlyMaxBytesAndCountsAsReached) {
  TinyHttpServer server;
  ASSERT_TRUE(server.ok());
  engine::CurlHttpClient http;
  for (size_t cap : {size_t{0}, size_t{1}, size_t{100}, size_t{9999}}) {
    SCOPED_TRACE(cap);
    engine::HttpResponse r = http.get({.url = server.url("/big"), .maxBytes = cap});
    EXPECT_TRUE(r.reached) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, std::string(cap, 'x'));
  }
  engine::HttpResponse whole = http.get({.url = server.url("/big"), .maxBytes = 10000});
  EXPECT_TRUE(whole.reached) << whole.error;
  EXPECT_EQ(whole.body.size(), 10000u);
}

TEST_F(ServicesHttp, ClosedPortIsNotReached) {
  engine::CurlHttpClient http;
  engine::HttpResponse r = http.get({.url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/"});
  EXPECT_FALSE(r.reached);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.body.empty());
  EXPECT_FALSE(r.error.empty());
}

TEST_F(ServicesHttp, RefusesOtherSchemes) {
  engine::CurlHttpClient http;
  engine::HttpResponse r = http.get({.url = "file:///etc/hostname"});
  EXPECT_FALSE(r.reached);
  EXPECT_TRUE(r.body.empty());
}
