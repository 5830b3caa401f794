#pragma once
// A small battle arena for the hero's tests: tuned physics, a static ground
// whose top is y = 0, the four control buttons, a camera that records the
// hero's reports, the hero built by its prefab, and an audio back end that
// records which clips played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fighters/btnposition.h"
#include "fighters/hero.h"
#include "platform/audio/audio_backend.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "scenes/prefabs/hero_prefab.h"
#include "scenes/prefabs/tuning.h"
#include "state/match_referee.h"
#include "state/vocabulary.h"
#include "support/battle_ground.h"
#include "support/clips.h"
#include "support/fake_referee.h"
#include "support/fighter_arena.h"
#include "support/recording_audio.h"
#include "support/temp_folder.h"

namespace herotest {

using zubly::test::FakeReferee;
using zubly::test::RecordingAudio;
using zubly::test::TempFolder;

struct ArenaOptions {
  std::optional<std::string> hatFile = std::string("1");  // content of "/hat.txt"; none: absent
  bool dataFolder = true;
  int lvl = 0;
  engine::Vec3 heroPosition{0.0f, 0.31f, -1.0f};  // standing on the ground
  uint64_t seed = 7;
};

enum Button { kLeft, kRight, kJump, kFire };

class Arena : public zubly::test::FighterArena<Arena> {
 public:
  explicit Arena(ArenaOptions options = {})
      : folder(std::make_shared<TempFolder>("zubly-hero")), game(services(options), options.seed, recordingAudio()) {
    if (options.hatFile) folder->write("/hat.txt", *options.hatFile);
    for (const char* name : {"damage", "splash", "dead", "starsound", "endstarsound"})
      game.clips().add(zubly::test::makeClip(name, 0.1));
    game.scenes().add("arena", [this, options](engine::Game& g) { build(g, options); });
    game.loadSceneNow("arena");
  }

  // Frames and physics steps ---------------------------------------------------
  void frame() { game.frame(); }
  void frames(int n) { game.frames(n); }
  void seconds(double s) { game.frames(static_cast<int>(s * 60 + 0.5)); }
  // Past the 1.5 s freeze, standing on the ground.
  void activate() {
    game.frames(91);
    ASSERT_TRUE(h().canmove);
    game.frames(10);
    ASSERT_TRUE(h().gr);
  }
  void step() { game.physicsStep(); }

  // Buttons ----------------------------------------------------------------------
  engine::Object& button(Button b) { return *buttons[b].get(); }
  void press(Button b) { game.pointerDown(b, button(b)); }
  void release(Button b) { game.pointerUp(b); }
  // The button lifted and put back the way a press shows it, without the
  // button's own behaviour: for tests that count physics steps one at a time
  // with no frames between (a real press lasts at least a frame and a step).
  void lift(Button b) { shift(b, zubly::btnposition::kLift); }
  void drop(Button b) { shift(b, -zubly::btnposition::kLift); }

  // Reading the hero --------------------------------------------------------------
  zubly::hero& h() { return *parts.behaviour; }
  engine::Object& heroObject() { return *parts.object; }
  bool heroAlive() const { return static_cast<bool>(heroRef); }
  float viewSize() { return cameraObject->get<engine::Camera>()->viewSize; }
  std::vector<std::string> shownHats() {
    std::vector<std::string> out;
    for (engine::Object* hat : parts.hats)
      if (hat->activeSelf()) out.push_back(hat->name());
    return out;
  }

 private:
  friend class zubly::test::FighterArena<Arena>;
  engine::Game& arenaGame() { return game; }
  engine::Object& fighterObject() { return heroObject(); }
  int touchLayer() const { return layers.botShots; }  // meets the hero
  RecordingAudio& recordedAudio() { return *audio; }

  void shift(Button b, float dy) {
    engine::Vec3 p = button(b).position();
    button(b).setPosition({p.x, p.y + dy, p.z});
  }

 public:
  RecordingAudio* audio = nullptr;  // owned by the game
  std::shared_ptr<TempFolder> folder;
  engine::Game game;
  zubly::tuning::LayerSet layers;
  zubly::HeroParts parts;
  engine::ObjectRef heroRef;
  engine::ObjectRef buttons[4];
  engine::Object* cameraObject = nullptr;
  FakeReferee* referee = nullptr;
  engine::ObjectTemplate waterwool{"waterwool", [](engine::Object& o) { o.setTag("splashdrop"); }};

 private:
  std::unique_ptr<engine::AudioBackend> recordingAudio() {
    auto backend = std::make_unique<RecordingAudio>();
    audio = backend.get();
    return backend;
  }

  engine::Services services(const ArenaOptions& options) {
    engine::Services s;
    if (options.dataFolder) s.dataFolder = folder;
    return s;
  }

  void build(engine::Game& g, const ArenaOptions& options) {
    layers = zubly::test::buildBattleGround(g);

    const float xs[4] = {-560, -420, 560, 420};
    const char* names[4] = {"btnleft", "btnright", "jumpbtn", "firebtn"};
    for (int i = 0; i < 4; ++i) {
      engine::Object& b = g.create(names[i]);
      b.add<engine::UiRect>(engine::Vec2{120, 120}, engine::Anchor::Center);
      b.add<zubly::btnposition>();
      b.setPosition({xs[i], -270.3f, 0});
      buttons[i] = b.ref();
    }
    cameraObject = &g.create("Main Camera");
    cameraObject->setTag(zubly::tags::kMainCamera);
    cameraObject->setPosition({0, 0, -10});
    cameraObject->add<engine::Camera>(5.0f);
    referee = &cameraObject->add<FakeReferee>();

    zubly::HeroPrefabDef def;
    def.position = options.heroPosition;
    def.lvl = options.lvl;
    def.btnleft = buttons[kLeft];
    def.btnright = buttons[kRight];
    def.jumpbtn = buttons[kJump];
    def.firebtn = buttons[kFire];
    def.camera = cameraObject->ref();
    def.waterwool = waterwool;
    parts = zubly::buildHero(g, def);
    heroRef = parts.object->ref();
  }
};

}  // namespace herotest
