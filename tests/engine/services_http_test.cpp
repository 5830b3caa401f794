/*
 * Drives the curl client against a small local server and checks what counts as reached: a
 * complete answer of any status, or one cut at the size cap, but not a refused connection, a
 * forbidden scheme or a timeout. The fixture switches proxies off for each test and then restores
 * the environment.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/desktop_services.h"
#include "platform/services/files.h"
#include "support/tiny_http_server.h"

namespace {

using zubly::test::closedPort;
using zubly::test::TinyHttpServer;

// Keeps every request on 127.0.0.1 even if the environment names a proxy.
class ServicesHttp : public ::testing::Test {
 protected:
  // curl reads an asterisk here as "no proxy for any host". Both spellings are set, and only those
  // that had a value are saved.
  void SetUp() override {
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
      if (const char* old = getenv(name)) saved_.emplace_back(name, old);
      setenv(name, "*", 1);
    }
  }
  // Both names are removed before the saved ones return, so a name that was unset before the test
  // ends up unset again.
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

// The page is 10000 bytes long. Each smaller cap must give exactly that many bytes, and a cap of 0
// means an empty body rather than no limit. The last request sets the cap equal to the length,
// where nothing is cut.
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

// With no answer at all the status stays 0 and the reason is in error, unlike the 404 above, which
// is an answer.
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

// Hostile servers: one that accepts and never answers, one that drips its
// answer a byte every 200 ms. Each request ends at its total time limit,
// not reached, however long the server would keep it going.
TEST_F(ServicesHttp, ASilentOrDrippingServerIsLeftAtTheTimeLimit) {
  TinyHttpServer server;
  ASSERT_TRUE(server.ok());
  engine::CurlHttpClient http;
  constexpr long kLimitMs = 1000;
  for (const char* path : {"/silent", "/drip"}) {
    SCOPED_TRACE(path);
    const auto start = std::chrono::steady_clock::now();
    // The server accepts connections, so the 500 ms connect limit should not be what ends the
    // request; the total limit of 1000 ms has to.
    engine::HttpResponse r = http.get({.url = server.url(path), .connectTimeoutMs = 500, .totalTimeoutMs = kLimitMs});
    const auto tookMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(r.reached);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    // Accepts 950 ms up to just under 3000 ms. The lower bound rules out an early end by the
    // connect limit or the server, and the upper one leaves room for a slow machine.
    EXPECT_GE(tookMs, kLimitMs - 50) << "ended by the limit, not by the server";
    EXPECT_LT(tookMs, kLimitMs + 2000) << "the limit held";
  }
  EXPECT_EQ(server.requests(), 2) << "both servers were reached";
}

// Redirects are followed within http and https only: one to a file:// address
// is refused, never read.
TEST_F(ServicesHttp, ARedirectToAnotherSchemeIsRefused) {
  TinyHttpServer server;
  ASSERT_TRUE(server.ok());
  engine::CurlHttpClient http;
  engine::HttpResponse here = http.get({.url = server.url("/redirect/here")});
  EXPECT_TRUE(here.reached) << here.error;
  EXPECT_EQ(here.status, 200);
  EXPECT_EQ(here.body, "hello") << "a redirect within http is followed";

  engine::HttpResponse file = http.get({.url = server.url("/redirect/file")});
  EXPECT_FALSE(file.reached);
  EXPECT_EQ(file.status, 0);
  // Relies on the word "protocol" in the error text, which tells a refused scheme from some other
  // failure.
  EXPECT_NE(file.error.find("protocol"), std::string::npos) << file.error;
  std::string hostname = engine::readWholeFile("/etc/hostname").value_or("");
  // An empty string is found in every body, so the search would fail the test on a machine where
  // the file is missing or empty.
  if (!hostname.empty()) {
    EXPECT_EQ(file.body.find(hostname), std::string::npos) << "the file was never read";
  }
}
