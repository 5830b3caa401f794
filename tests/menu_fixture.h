#pragma once
// The real main menu in a headless game: a data folder of its own, a system
// language, an HTTP client (by default one that answers at once, online),
// the music player that the logo scene hands on, and an audio back end that
// records what plays. start() loads "Scene1" and runs its start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "menu/menucamera.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/services/desktop_services.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/scene_list.h"
#include "state/vocabulary.h"
#include "support/clips.h"
#include "support/recording_audio.h"
#include "support/source_assets.h"
#include "support/tap.h"
#include "support/temp_folder.h"
#include "ui/soundforever.h"

namespace menutest {

class FixedLanguage : public engine::SystemLanguage {
 public:
  explicit FixedLanguage(std::vector<std::string> codes) : codes_(std::move(codes)) {}
  std::vector<std::string> preferred() const override { return codes_; }

 private:
  std::vector<std::string> codes_;
};

// Gives every request the same answer and keeps the requests; callable from
// any thread, as the probe runs on a worker.
class FakeHttp : public engine::HttpClient {
 public:
  explicit FakeHttp(engine::HttpResponse answer) : answer_(std::move(answer)) {}
  engine::HttpResponse get(const engine::HttpRequest& request) override {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    return answer_;
  }
  std::vector<engine::HttpRequest> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  mutable std::mutex mutex_;
  engine::HttpResponse answer_;
  std::vector<engine::HttpRequest> requests_;
};

class RecordingBrowser : public engine::Browser {
 public:
  std::vector<std::string> opened;
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

inline engine::HttpResponse onlineAnswer() { return {.reached = true, .status = 200, .body = "<!doctype html>"}; }
inline engine::HttpResponse offlineAnswer() { return {.error = "Could not resolve host"}; }

struct MenuRig {
  zubly::test::TempFolder folder{"zubly-menu"};
  std::vector<std::string> systemLanguages{"en_US"};
  std::shared_ptr<engine::HttpClient> http = std::make_shared<FakeHttp>(onlineAnswer());
  std::shared_ptr<engine::FlagAppControl> app = std::make_shared<engine::FlagAppControl>();
  std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
  zubly::MenuSceneDef def{.probeAddress = "http://probe.test/", .topscore = 25000};
  uint64_t seed = 1;
  zubly::test::RecordingAudio* audio = nullptr;  // owned by the game
  std::unique_ptr<engine::Game> game;

  // A save file's content, written as the game writes them (no line end).
  void write(const std::string& file, const std::string& content) const { folder.write(file, content); }
  std::optional<std::string> file(const std::string& name) const {
    const std::filesystem::path path = folder.path() + name;
    if (!std::filesystem::exists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // Makes the game, as the logo scene leaves it: the music player shown and
  // kept, "Scene1" asked for.
  void make() {
    engine::Services s;
    s.assets = zubly::test::sourceAssets();
    s.dataFolder = std::make_shared<engine::FixedDataFolder>(folder.path());
    s.language = std::make_shared<FixedLanguage>(systemLanguages);
    s.http = http;
    s.app = app;
    s.browser = browser;
    audio = new zubly::test::RecordingAudio;
    game = std::make_unique<engine::Game>(s, seed, std::unique_ptr<engine::AudioBackend>(audio));
    game->log().setEcho(false);
    game->clips().add(zubly::test::makeClip("click", 0.05));
    game->clips().add(zubly::test::makeClip("music", 30));
    zubly::registerScenes(*game);
    zubly::registerMenuScene(*game, def);
    game->scenes().add("boot", [](engine::Game& g) {
      engine::Object& sou = g.create("sou");
      sou.setTag(zubly::tags::kGameController);
      auto& source = sou.add<engine::AudioSource>();
      source.clip = g.clips().get("music");
      source.loop = true;
      sou.add<zubly::soundforever>();
    });
    game->loadSceneNow("boot");
  }
  // The menu loaded and its start-up run.
  void start() {
    make();
    game->loadSceneNow(zubly::scenes::kMenu);
    game->frame();
  }
  // Loads the menu again (a later visit) and runs its start-up.
  void revisit() {
    game->loadScene(zubly::scenes::kMenu);
    game->frames(2);
  }

  // Any object of the scene by name, shown or not.
  engine::Object& object(const std::string& name) const {
    for (engine::Object* o : game->objects())
      if (o->name() == name && !o->removed()) return *o;
    ADD_FAILURE() << "no object named " << name;
    throw std::runtime_error("no object named " + name);
  }
  bool shown(const std::string& name) const { return object(name).shown(); }
  bool active(const std::string& name) const { return object(name).activeSelf(); }
  std::string text(const std::string& name) const {
    auto* label = object(name).get<engine::TextLabel>();
    return label ? label->text : "(no label)";
  }
  zubly::menucamera& camera() const { return *object("menucamera").get<zubly::menucamera>(); }
  zubly::soundforever& music() const { return *object("sou").get<zubly::soundforever>(); }
  bool toggleOn() const { return object("checkbox").get<engine::Toggle>()->isOn; }
  int dropdown() const { return object("Drop").get<engine::Dropdown>()->value; }
  std::string nicknameField() const { return object("InputF").get<engine::InputField>()->text(); }
  // Which hats of the hero's picture are shown, "hat1" ... as a list.
  std::vector<std::string> hatsShown() const {
    std::vector<std::string> out;
    for (int i = 1; i <= 11; ++i)
      if (active("hat" + std::to_string(i))) out.push_back("hat" + std::to_string(i));
    return out;
  }
  // Which rank badges are shown, "uro1" ... as a list.
  std::vector<std::string> badgesShown() const {
    std::vector<std::string> out;
    for (int r = 1; r <= 10; ++r)
      if (active("uro" + std::to_string(r))) out.push_back("uro" + std::to_string(r));
    return out;
  }
  void release(const std::string& name) { zubly::test::tap(*game, object(name)); }
};

}  // namespace menutest
