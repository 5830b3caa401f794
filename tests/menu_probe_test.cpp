// The connectivity probe: the real HTTP client against a local server, the
// 80-character read, the limits, and the request started at the load.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "menu/connectivity_probe.h"
#include "menu_fixture.h"
#include "platform/services/desktop_services.h"
#include "support/tiny_http_server.h"

using menutest::MenuRig;
using zubly::test::TinyHttpServer;

TEST(MenuProbe, OnlineExactlyWhenTheStatusLiesFrom200To298) {
  TinyHttpServer server;
  ASSERT_TRUE(server.ok());
  struct Case {
    std::string url;
    bool online;
  };
  const Case cases[] = {
      {server.url("/"), true},
      {server.url("/status/204"), true},  // no body: 80 NUL characters, still online
      {server.url("/status/298"), true},
      {server.url("/status/299"), false},
      {server.url("/missing"), false},
      {server.url("/status/500"), false},
      {"http://127.0.0.1:" + std::to_string(zubly::test::closedPort()) + "/", false},
      {"http://probe.invalid/", false},  // no such host (or, in the tests, no way out)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    MenuRig rig;
    rig.http = std::make_shared<engine::CurlHttpClient>();
    rig.def.probeAddress = c.url;
    rig.start();
    // The menu does not wait for the probe; its answer comes in a later
    // frame (slow behind an emulator).
    for (int i = 0; i < 2000 && rig.camera().probing(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      rig.game->frames(1);
    }
    ASSERT_FALSE(rig.camera().probing()) << "no answer within 10 s";
    EXPECT_EQ(rig.camera().online(), c.online);
    EXPECT_EQ(rig.text("top"), c.online ? "24000" : "???");
  }
}

TEST(MenuProbe, ReadsEightyCharactersOfThePage) {
  TinyHttpServer server;
  ASSERT_TRUE(server.ok());
  MenuRig rig;
  rig.http = std::make_shared<engine::CurlHttpClient>();
  rig.start();
  EXPECT_EQ(rig.camera().GetHtmlFromUri(server.url("/big")), std::string(80, 'x')) << "of a page of 10000";
  EXPECT_EQ(rig.camera().GetHtmlFromUri(server.url("/")), "hello" + std::string(75, '\0'));
  EXPECT_EQ(rig.camera().GetHtmlFromUri(server.url("/missing")), "");
}

TEST(MenuProbe, RequestsAtMostEightyCharactersWithinTheLimits) {
  MenuRig rig;
  auto http = std::make_shared<menutest::FakeHttp>(menutest::onlineAnswer());
  rig.http = http;
  rig.start();
  const auto requests = http->requests();
  ASSERT_EQ(requests.size(), 1u) << "one probe per visit";
  EXPECT_EQ(requests[0].url, "http://probe.test/");
  EXPECT_EQ(requests[0].maxBytes, 80u);
  EXPECT_EQ(requests[0].connectTimeoutMs, 2000);
  EXPECT_EQ(requests[0].totalTimeoutMs, 3000);
}

namespace {

// Holds every request until the test lets it go.
class HeldHttp : public engine::HttpClient {
 public:
  engine::HttpResponse get(const engine::HttpRequest&) override {
    std::unique_lock lock(mutex_);
    ++asked_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    return menutest::onlineAnswer();
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // Whether a request came within a generous bound (a test must not hang).
  bool askedWithin(std::chrono::seconds bound) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, bound, [this] { return asked_ > 0; });
  }
  int asked() {
    std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int asked_ = 0;
  bool open_ = false;
};

}  // namespace

// The logo always leads to the menu, so its build starts the probe: the
// logo's seconds on screen are the probe's head start, and the menu's
// start-up takes that answer instead of asking again.
TEST(MenuProbe, StartsWithTheLogoThatLeadsToTheMenu) {
  MenuRig rig;
  auto http = std::make_shared<HeldHttp>();
  rig.http = http;
  rig.make();
  rig.game->loadSceneNow(zubly::scenes::kLogo);
  EXPECT_TRUE(http->askedWithin(std::chrono::seconds(10)));
  http->open();
  rig.game->frames(5 * 60);  // the logo leaves on its own after four seconds
  ASSERT_EQ(rig.game->sceneName(), zubly::scenes::kMenu);
  EXPECT_TRUE(rig.camera().online());
  EXPECT_EQ(http->asked(), 1);
}

// The request goes out the moment "Scene1" is asked for, while the old
// scene still runs; the start-up then takes that request's answer instead
// of asking again.
TEST(MenuProbe, StartsWhenTheMenuIsAskedForAndIsAskedOnce) {
  MenuRig rig;
  auto http = std::make_shared<HeldHttp>();
  rig.http = http;
  rig.make();
  rig.game->loadScene(zubly::scenes::kMenu);
  EXPECT_TRUE(http->askedWithin(std::chrono::seconds(10)));
  EXPECT_EQ(rig.game->sceneName(), "boot") << "still the old scene";
  http->open();
  rig.game->frames(2);
  EXPECT_EQ(rig.game->sceneName(), zubly::scenes::kMenu);
  EXPECT_TRUE(rig.camera().online());
  EXPECT_EQ(http->asked(), 1);
}
