#pragma once
// Shared rig for the interface-glue tests: a headless game whose audio
// records what it is asked to play, a browser that records what it is
// handed, and an app control that records a quit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/game.h"
#include "platform/services/desktop_services.h"
#include "support/recording_audio.h"
#include "support/tap.h"

namespace glue_test {

class FakeBrowser : public engine::Browser {
 public:
  std::vector<std::string> opened;
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

struct Rig {
  std::shared_ptr<FakeBrowser> browser = std::make_shared<FakeBrowser>();
  std::shared_ptr<engine::FlagAppControl> app = std::make_shared<engine::FlagAppControl>();
  std::shared_ptr<engine::DataFolder> dataFolder;  // none unless a test sets it
  zubly::test::RecordingAudio* audio = nullptr;    // owned by the game
  std::unique_ptr<engine::Game> game;

  Rig() { reset(); }
  // (Re)makes the game with the current services.
  void reset() {
    audio = new zubly::test::RecordingAudio;
    engine::Services s;
    s.app = app;
    s.browser = browser;
    s.dataFolder = dataFolder;
    game = std::make_unique<engine::Game>(s, 1, std::unique_ptr<engine::AudioBackend>(audio));
  }
  // Builds objects the way a scene does, so behaviours get their creation hook.
  void build(const std::function<void(engine::Game&)>& builder) {
    game->scenes().add("test", builder);
    game->loadSceneNow("test");
  }
  void release(engine::Object& button) { zubly::test::tap(*game, button); }
};

}  // namespace glue_test
