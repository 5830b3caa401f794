#pragma once
// A small arena for the bots' tests: tuned physics, a static ground whose
// top is y = 0, two portal markers, a stand-in hero (a tagged object the bot
// reads the position of), a camera that records the bots' reports, one bot
// built by its prefab, and an audio back end that records the clips played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arena/camera.h"
#include "fighters/bot.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets.h"
#include "scenes/prefabs/bot_prefab.h"
#include "scenes/prefabs/hero_prefab.h"
#include "scenes/prefabs/tuning.h"
#include "state/match_referee.h"
#include "state/vocabulary.h"
#include "support/battle_ground.h"
#include "support/clips.h"
#include "support/fake_referee.h"
#include "support/fighter_arena.h"
#include "support/recording_audio.h"

namespace bottest {

using zubly::test::FakeReferee;
using zubly::test::RecordingAudio;

struct BotOptions {
  engine::Vec3 botPosition{0.0f, 0.31f, -1.0f};  // standing on the ground
  engine::Vec3 portal{0.0f, 0.9f, 0.0f};         // the bot stands at it
  engine::Vec3 portal2{12.0f, 0.9f, 0.0f};
  engine::Vec3 hero{-30.0f, 0.31f, -1.0f};
  int lvl = 0;
  uint64_t seed = 5;
  // The real battle camera (with its win and loss panels) and the real hero
  // instead of the recording camera and the stand-in.
  bool realBattle = false;
};

inline const float kMass = zubly::tuning::kBotMass;
inline const float kJumpSpeed = zubly::bot::kJumpImpulse / kMass;  // m/s
inline const float kHopSpeed = zubly::bot::kHopImpulse / kMass;    // m/s

inline const char* const kClipNames[] = {"gun1boom",     "gun3boom", "gun4boom", "gun5boom1", "gun5boom2",
                                         "botswing",     "damage",   "splash",   "dead",      "starsound",
                                         "endstarsound", "winer",    "lose"};

class BotArena : public zubly::test::FighterArena<BotArena> {
 public:
  explicit BotArena(BotOptions options = {}) : options_(options) {
    auto backend = std::make_unique<RecordingAudio>();
    audio = backend.get();
    game = std::make_unique<engine::Game>(engine::Services{}, options.seed, std::move(backend));
    game->log().setEcho(false);
    for (const char* name : kClipNames) game->clips().add(zubly::test::makeClip(name, 0.05));
    game->scenes().add("arena", [this](engine::Game& g) { build(g); });
    game->loadSceneNow("arena");
  }

  // Frames and physics steps ---------------------------------------------------
  void frame() { game->frame(); }
  void frames(int n) { game->frames(n); }
  void seconds(double s) { game->frames(static_cast<int>(s * 60 + 0.5)); }
  void step() { game->physicsStep(); }
  // Until "Startmove" has run (1.2 to 1.5 s): the next frame steers.
  void untilReleased() {
    for (int i = 0; i < 91 && !b().canmove; ++i) frame();
    ASSERT_TRUE(b().canmove);
  }
  // Past the start-up wait, standing on the ground at rest.
  void activate() {
    untilReleased();
    frames(10);
    settle();
  }

  // A pickup touched by its copy name.
  void pickUp(const std::string& pickupName) {
    hit("Untagged", true, pickupName);
    frame();
  }

  // Reading the bot -------------------------------------------------------------
  zubly::bot& b() { return *parts.behaviour; }
  engine::Object& botObject() { return *parts.object; }
  bool botAlive() const { return static_cast<bool>(botRef); }
  int countNamed(const std::string& name) const {
    int n = 0;
    for (engine::Object* o : game->objects()) n += o->name() == name && !o->removed();
    return n;
  }
  engine::Object* named(const std::string& name) const {
    for (engine::Object* o : game->objects())
      if (o->name() == name && !o->removed()) return o;
    return nullptr;
  }
  // Waits, frame by frame, until the bot stands on the ground at rest.
  void settle(int maxFrames = 240) {
    for (int i = 0; i < maxFrames; ++i) {
      if (b().gr && std::abs(body().velocity().y) < 0.05f) return;
      frame();
    }
    FAIL() << "the bot did not come to rest";
  }

  std::unique_ptr<engine::Game> game;
  RecordingAudio* audio = nullptr;
  zubly::tuning::LayerSet layers;
  zubly::BotParts parts;
  engine::ObjectRef botRef;
  engine::Object *hero = nullptr, *portal = nullptr, *portal2 = nullptr, *cameraObject = nullptr;
  FakeReferee* referee = nullptr;

 private:
  friend class zubly::test::FighterArena<BotArena>;
  engine::Game& arenaGame() { return *game; }
  engine::Object& fighterObject() { return botObject(); }
  int touchLayer() const { return layers.heroShots; }  // meets the bots
  RecordingAudio& recordedAudio() { return *audio; }

  engine::Object& marker(engine::Game& g, const char* name, engine::Vec3 at, const char* tag = nullptr) {
    engine::Object& o = g.create(name);
    if (tag) o.setTag(tag);
    o.setPosition(at);
    return o;
  }

  void build(engine::Game& g) {
    layers = zubly::test::buildBattleGround(g);
    portal = &marker(g, "portal", options_.portal);
    portal2 = &marker(g, "portal2", options_.portal2);
    cameraObject = &marker(g, "Main Camera", {0, 0, -10}, zubly::tags::kMainCamera);
    if (options_.realBattle) {
      buildBattle(g);
    } else {
      hero = &marker(g, "hero", options_.hero, zubly::tags::kHero);
      referee = &cameraObject->add<FakeReferee>();
    }

    zubly::BotPrefabDef def;
    def.position = options_.botPosition;
    def.lvl = options_.lvl;
    def.hero = hero->ref();
    def.portal = portal->ref();
    def.portal2 = portal2->ref();
    parts = zubly::buildBot(g, def);
    botRef = parts.object->ref();
    if (battleCamera) battleCamera->bot = botRef;
  }

  void buildBattle(engine::Game& g) {
    zubly::HeroPrefabDef def;
    def.position = options_.hero;
    hero = zubly::buildHero(g, def).object;
    win = &marker(g, "win", {0, 0, 0});
    gameover = &marker(g, "gameover", {0, 0, 0});
    win->setActive(false);
    gameover->setActive(false);
    textwin = &marker(g, "textwin", {0, 0, 0});
    textwin->add<engine::TextLabel>("0");
    cameraObject->add<engine::AudioSource>();
    battleCamera = &cameraObject->add<zubly::camera>();
    battleCamera->who = hero->ref();
    battleCamera->win = win->ref();
    battleCamera->gameover = gameover->ref();
    battleCamera->textwin = textwin->ref();
    battleCamera->winer = g.clips().get("winer");
    battleCamera->lose = g.clips().get("lose");
  }

  BotOptions options_;

 public:
  engine::Object *win = nullptr, *gameover = nullptr, *textwin = nullptr;
  zubly::camera* battleCamera = nullptr;
};

}  // namespace bottest
