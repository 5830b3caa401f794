/*
 * Runs the desktop services against the real system: files in a temporary folder, the process
 * environment and a program started through PATH. Stored values are checked through a second store
 * object or the raw file text, so a value held only in the first object's memory cannot pass.
 * Environment changes last for one scope and are undone in reverse order. The address check is
 * tested both directly and through the browser, where a refused address must not reach the opener.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/services/desktop_services.h"
#include "platform/services/files.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class ServicesDevice : public ::testing::Test {
 protected:
  // Must be declared before dir_, which is initialised from it; it also keeps the folder in
  // existence for the length of the test.
  zubly::test::TempFolder folder_{"zubly-services"};
  const std::string dir_ = folder_.path();
};

// Sets an environment variable (or removes it for nullopt) and restores the
// old value when it goes out of scope.
class EnvVar {
 public:
  // The old value is copied into a string first, because setenv and unsetenv may invalidate the
  // pointer that getenv returned.
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // An empty old_ means the variable was not set before, which differs from being set to an empty
  // string, so it is removed again.
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST_F(ServicesDevice, FixedDataFolderCreatesNestedFolders) {
  engine::FixedDataFolder folder(dir_ + "/a/b/c//");
  EXPECT_EQ(folder.path(), dir_ + "/a/b/c");  // no trailing slash
  EXPECT_TRUE(fs::is_directory(dir_ + "/a/b/c"));
  engine::FixedDataFolder again(dir_ + "/a/b/c");  // already there: fine
  EXPECT_EQ(again.path(), dir_ + "/a/b/c");
}

// The inner scope destroys the first store before the file is reopened. Setting coin twice must
// leave one line holding the later value, not two lines.
TEST_F(ServicesDevice, PreferencesSurviveANewInstance) {
  const std::string path = dir_ + "/preferences.txt";
  {
    engine::FilePreferenceStore store(path);
    EXPECT_EQ(store.getInt("coin"), std::nullopt);
    store.setInt("coin", 150);
    store.setInt("coin", 300);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating it would not give an int constant.
    store.setInt("low", -2147483647 - 1);
  }
  engine::FilePreferenceStore reopened(path);
  EXPECT_EQ(reopened.getInt("coin"), 300);
  EXPECT_EQ(reopened.getInt("low"), -2147483647 - 1);
  EXPECT_EQ(engine::readWholeFile(path), "coin=300\nlow=-2147483648\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(ServicesDevice, PreferenceRewriteIsAtomicAndIgnoresADeadWritersLeftover) {
  const std::string path = dir_ + "/preferences.txt";
  engine::FilePreferenceStore store(path);
  store.setInt("coin", 200);
  auto leftover = engine::writeTemporaryFor(path, "coin=9");  // never committed
  ASSERT_TRUE(leftover);
  // A fresh store has to read the disk, so 200 here shows that the uncommitted coin=9 did not
  // reach the real file.
  EXPECT_EQ(engine::FilePreferenceStore(path).getInt("coin"), 200);
  store.setInt("coin", 250);
  EXPECT_EQ(engine::FilePreferenceStore(path).getInt("coin"), 250);
  EXPECT_TRUE(fs::exists(*leftover)) << "another writer's temporary is never taken over";
}

TEST_F(ServicesDevice, PreferenceJunkLinesAreIgnored) {
  const std::string path = dir_ + "/preferences.txt";
  // A value counts only if the whole text after the equals sign is a plain int: 5x has a tail,
  // 99999999999 is above 2147483647, and +4 and the leading space are refused. A carriage return
  // before the newline is dropped, giving 12, and the last line counts without a newline.
  std::ofstream(path, std::ios::binary) << "junk\n=\ncoin=5x\nbig=99999999999\nsign=+4\n\n"
                                        << "crlf=12\r\nneg=-3\nspace= 4\nkept=7";
  engine::FilePreferenceStore store(path);
  struct Case {
    const char* key;
    std::optional<int> value;
  };
  const Case cases[] = {{"junk", std::nullopt},  {"coin", std::nullopt}, {"big", std::nullopt}, {"sign", std::nullopt},
                        {"space", std::nullopt}, {"crlf", 12},           {"neg", -3},           {"kept", 7}};
  for (const Case& c : cases) EXPECT_EQ(store.getInt(c.key), c.value) << c.key;
}

TEST_F(ServicesDevice, PreferenceKeysThatWouldBreakTheFileAreRefused) {
  const std::string path = dir_ + "/preferences.txt";
  engine::FilePreferenceStore store(path);
  store.setInt("coin", 100);
  // Written out, a newline in "a\nb" would give the lines "a" and "b=1", setting a different key
  // b. An equals sign would leave it unclear where the key ends.
  for (const char* key : {"a=b", "a\nb", "a\rb", "=", "\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(key)));
    store.setInt(key, 1);
    EXPECT_EQ(store.getInt(key), std::nullopt);
  }
  EXPECT_EQ(engine::readWholeFile(path), "coin=100\n");
}

TEST(Services, WithoutADataFolderPreferencesStayInMemory) {
  auto services = engine::desktopServices(std::make_shared<engine::FixedDataFolder>(""));
  services.preferences->setInt("coin", 50);
  EXPECT_EQ(services.preferences->getInt("coin"), 50);
  // This is the path that an empty folder name joined with the file name would give, at the root
  // of the file system.
  EXPECT_FALSE(fs::exists("/preferences.txt"));
}

TEST(Services, WebAddressesAreOnlyHttpAndHttps) {
  struct Case {
    std::string url;
    bool accepted;
  };
  const Case cases[] = {
      {"http://example.org/", true},
      {"https://example.org/page?q=1#top", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"HtTp://x", true},
      {"http://", false},
      {"https://", false},
      {"http:/x", false},
      {"httpx://x", false},
      {" http://x", false},
      {"http://x y", false},
      {"http://x\ty", false},
      {"http://x\n", false},
      {std::string("http://x\0y", 10), false},
      {"http://x\x7f", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org", false},
      {"mailto:a@b.c", false},
      {"example.org", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.url));
    EXPECT_EQ(engine::isWebAddress(c.url), c.accepted);
  }
}

TEST(Services, SystemLanguageComesFromLang) {
  // LANGUAGE is removed as well, so that LANG alone decides the result whatever the machine
  // running the test has set.
  EnvVar language("LANGUAGE", std::nullopt);
  {
    EnvVar lang("LANG", "ru_RU.UTF-8");
    auto preferred = engine::SdlSystemLanguage().preferred();
    ASSERT_FALSE(preferred.empty());
    EXPECT_EQ(preferred.front(), "ru");
  }
  {
    EnvVar lang("LANG", "C");
    EXPECT_TRUE(engine::SdlSystemLanguage().preferred().empty());
  }
}

TEST_F(ServicesDevice, BrowserHandsOnlyWebAddressesToTheSystemOpener) {
  // A stand-in opener, first on PATH, that logs each address it is given.
  const std::string log = dir_ + "/opened.log";
  // On Linux SDL opens addresses by running xdg-open, so the script must have exactly this name to
  // be found in its place.
  const std::string opener = dir_ + "/xdg-open";
  // The temporary stream closes at the end of this statement; a script still open for writing
  // could fail to start.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  const char* oldPath = getenv("PATH");
  EnvVar path("PATH", dir_ + ":" + (oldPath ? oldPath : "/usr/bin:/bin"));

  engine::SdlBrowser browser;
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "http://", "http://a b"})
    EXPECT_FALSE(browser.open(refused)) << refused;
  const std::string page = "https://example.org/zubly?a=1&b=2";
  ASSERT_TRUE(browser.open(page));

  // The opener runs in a detached process: wait for its log line.
  std::optional<std::string> logged;
  // The log is missing until the opener has run, so the loop polls up to 500 times, 10 ms apart,
  // and gives up after about five seconds.
  for (int i = 0; i < 500 && !(logged = engine::readWholeFile(log)); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(logged, page + "\n");
}
