/*
 * Runs the curl HTTP client against a small local server and pins what its response means. It
 * counts as reached once the server answers, whatever the status and even when the body is cut at
 * the cap. A closed port or a refused scheme leaves it unreached.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/desktop_services.h"
#include "support/tiny_http_server.h"

namespace {

using zubly::test::closedPort;
using zubly::test::TinyHttpServer;

// Keeps every request on 127.0.0.1 even if the environment names a proxy.
class ServicesHttp : public ::testing::Test {
 protected:
  // Curl reads either spelling, and "*" exempts every host. A value already set is copied into
  // saved_ before setenv replaces it; an unset variable leaves no entry.
  void SetUp() override {
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
      if (const char* old = getenv(name)) saved_.emplace_back(name, old);
      setenv(name, "*", 1);
    }
  }
  // Both are cleared before the restore, so a variable that was unset before the test ends up
  // unset again.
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
  // Cap 0 still gives status 200, with an empty body; 9999 stops one byte short of the 10000 read
  // below.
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
  // Curl itself can read local files through file URLs, so the refusal must also leave the body
  // empty.
  engine::HttpResponse r = http.get({.url = "file:///etc/hostname"});
  EXPECT_FALSE(r.reached);
  EXPECT_TRUE(r.body.empty());
}
