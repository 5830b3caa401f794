#pragma once
// A headless game with the ads as the app has them: the local ad network
// (1 s loads, 5 s videos, a chosen fill) drawing the game's house ads, a
// temporary data folder with a preference store in it, and the game's scenes
// with the source tree's assets.
#include <memory>
#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/services/local_ad_network.h"
#include "support/recording_audio.h"
#include "support/temp_folder.h"

namespace zubly::test {

struct AdRig {
  TempFolder folder{"zubly-ads"};
  std::shared_ptr<engine::ads::LocalAdNetwork> network;
  std::shared_ptr<engine::AppControl> app;
  RecordingAudio* audio = nullptr;  // what plays; owned by the game
  std::unique_ptr<engine::Game> game;

  explicit AdRig(double fill = 1.0);
  // Runs the frames of `s` seconds of game time.
  void seconds(double s) { game->frames(static_cast<int>(s * 60 + 0.5)); }
  // Presses and releases the shown object of that name; false when none.
  bool tap(const std::string& name);
  // The log lines written since `from`, and the index to read on from.
  std::vector<std::string> linesFrom(size_t from) const;
  size_t mark() const { return game->log().lines().size(); }
  // The text of the shown object's label; "(none)" when there is none.
  std::string textOf(const std::string& name) const;
  bool shown(const std::string& name) const { return game->findShownByName(name) != nullptr; }
};

}  // namespace zubly::test
