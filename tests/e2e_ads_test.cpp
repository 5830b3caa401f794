// The real binary: a battle won on a small map (its bot drops into the
// water), OK pressed, the coins banked, the menu under an interstitial; and
// the same run with the ads switched off; and the menu's video paying.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/script_run.h"

using zubly::test::kDrownMap;
using zubly::test::ScriptRun;

namespace {

// The battle is decided within 5.5 s; OK goes home.
const char* kScript =
    "wait 5.5\n"
    "dump won.json\n"
    "tap collect\n"
    "wait 0.2\n"
    "dump home.json\n"
    "screenshot home.png\n";

const nlohmann::json* shownNamed(const nlohmann::json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name && o["shown"] == true) return &o;
  return nullptr;
}

// Runs the script with 1000 coins stored; returns the coins the panel showed.
int winAndGoHome(ScriptRun& run, const std::string& adFill) {
  std::filesystem::create_directories(run.dir / "data");
  std::ofstream(run.dir / "data/mon.txt") << "1000";
  run.start(kScript, "7", "--map '" + kDrownMap + "' --ad-fill " + adFill);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  nlohmann::json won = run.dump("won.json");
  EXPECT_EQ(won["scene"], "drown");
  const nlohmann::json* coins = shownNamed(won, "textwin");
  EXPECT_NE(coins, nullptr) << "the win panel is up";
  return coins ? std::stoi((*coins)["text"].get<std::string>()) : -1;
}

// Mean brightness of a row of pixels across the screenshot.
double rowBrightness(const std::filesystem::path& png, int y) {
  SDL_Surface* shot = IMG_Load(png.c_str());
  if (!shot) return -1;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(shot);
  double sum = 0;
  for (int x = 0; x < rgba->w; ++x) {
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
    sum += (p[0] + p[1] + p[2]) / 3.0;
  }
  double mean = sum / rgba->w;
  SDL_FreeSurface(rgba);
  return mean;
}

}  // namespace

TEST(EndToEndAds, OkBanksTheCoinsAndTheMenuComesUnderAnInterstitial) {
  ScriptRun run("ads_always");
  int coins = winAndGoHome(run, "always");
  EXPECT_GE(coins, 300);
  EXPECT_LE(coins, 349);
  EXPECT_EQ(run.read("data/mon.txt"), std::to_string(1000 + coins));

  nlohmann::json home = run.dump("home.json");
  EXPECT_EQ(home["scene"], "Scene1");
  EXPECT_NE(shownNamed(home, "adinterstitial"), nullptr);
  EXPECT_NE(shownNamed(home, "adclose"), nullptr);
  EXPECT_NE(run.err.find("Inteersitial\nHandleInterstitialOpened event received\n"), std::string::npos) << run.err;
  // The menu lies dimmed under the ad: its top row is dark.
  EXPECT_LT(rowBrightness(run.dir / "home.png", 2), 60);
}

// Under the ad lies the menu as its start-up leaves it, not its bare build:
// the banked coins, the stored language's captions and the rank's badge.
TEST(EndToEndAds, TheMenuUnderTheInterstitialHasStarted) {
  ScriptRun run("ads_under");
  std::filesystem::create_directories(run.dir / "data");
  std::ofstream(run.dir / "data/yaz.txt") << "ru";
  const int coins = winAndGoHome(run, "always");
  nlohmann::json home = run.dump("home.json");
  ASSERT_NE(shownNamed(home, "adinterstitial"), nullptr);
  const auto textOf = [&](const char* name) {
    const nlohmann::json* o = shownNamed(home, name);
    return o && o->contains("text") ? (*o)["text"].get<std::string>() : std::string("(not shown)");
  };
  EXPECT_EQ(textOf("text1"), std::to_string(1000 + coins));
  EXPECT_EQ(textOf("nameuro"), "Ленивый воин");
  EXPECT_EQ(textOf("nametop"), "Твой рейтинг:");
  EXPECT_NE(shownNamed(home, "uro1"), nullptr) << "the rank card shows its badge";
}

TEST(EndToEndAds, WithTheAdsOffTheSameRunShowsNoAd) {
  ScriptRun run("ads_never");
  int coins = winAndGoHome(run, "never");
  EXPECT_EQ(run.read("data/mon.txt"), std::to_string(1000 + coins));
  nlohmann::json home = run.dump("home.json");
  EXPECT_EQ(home["scene"], "Scene1");
  EXPECT_EQ(shownNamed(home, "adinterstitial"), nullptr);
  EXPECT_NE(run.err.find("Interstitial is not ready yet\nInteersitial\n"), std::string::npos) << run.err;
  EXPECT_GT(rowBrightness(run.dir / "home.png", 2), 60) << "the menu in full colour";
}

TEST(EndToEndAds, ABadAdFillIsAUsageError) {
  for (const char* bad : {"sometimes", "1.5", "-0.1", "", "0.5x"}) {
    ScriptRun run("ads_bad");
    run.start("quit\n", "7", std::string("--ad-fill '") + bad + "'");
    EXPECT_EQ(run.exitCode, 2) << bad;
    EXPECT_NE(run.err.find("--ad-fill needs always, never or a share from 0 to 1"), std::string::npos) << run.err;
  }
}

// The menu's video watched to its end pays 300 into the coin file: the coin
// label shows the new balance and the video's label what it added; the
// preference "coin" keeps its own count.
TEST(EndToEndAds, TheMenusVideoPaysItsCoinsIntoTheCoinFile) {
  ScriptRun run("ads_video");
  std::filesystem::create_directories(run.dir / "data");
  std::ofstream(run.dir / "data/mon.txt") << "1000";
  run.start(
      "wait 1.5\n"
      "tap WatchAd\n"
      "wait 6\n"
      "dump paid.json\n",
      "7", "--scene Scene1 --ad-fill always");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.read("data/mon.txt"), "1300");
  nlohmann::json paid = run.dump("paid.json");
  const auto textOf = [&](const char* name) {
    const nlohmann::json* o = shownNamed(paid, name);
    return o && o->contains("text") ? (*o)["text"].get<std::string>() : std::string("(not shown)");
  };
  EXPECT_EQ(textOf("text1"), "1300");
  EXPECT_EQ(textOf("adcoins"), "+300");
  EXPECT_NE(run.err.find("HandleOnAdRewardedRBVA\nHandleOnAdCloseRBVA\nrestart\n"), std::string::npos) << run.err;
}
