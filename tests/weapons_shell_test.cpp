#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "support/clips.h"
#include "support/recording_audio.h"
#include "weapons/afterFireBall.h"
#include "weapons/afterfireballnotsound.h"
#include "weapons/botgun7.h"
#include "weapons/bulGun3.h"
#include "weapons/bulGun4.h"

using zubly::test::makeClip;
using zubly::test::RecordingAudio;

namespace {

// Notes where its object is when it is made.
struct MadeAt : engine::Behaviour {
  std::shared_ptr<std::vector<engine::Vec3>> into;
  void onCreate() override { into->push_back(object().position()); }
};

struct ShellRig {
  RecordingAudio* audio = new RecordingAudio;
  engine::Game game{{}, 21, std::unique_ptr<engine::AudioBackend>(audio)};

  ShellRig() {
    game.log().setEcho(false);
    game.physics().setGravity({0, 0});  // flat flight keeps the timings exact
  }
  // Where each fragment was made, before physics moved it.
  std::shared_ptr<std::vector<engine::Vec3>> madeAt = std::make_shared<std::vector<engine::Vec3>>();
  engine::ObjectTemplate fragment{"fragment", [made = madeAt](engine::Object& o) {
                                    o.add<engine::Body>();
                                    o.add<engine::CircleCollider>(0.05f);
                                    o.add<zubly::afterfireballnotsound>();
                                    o.add<MadeAt>().into = made;
                                  }};
  template <class Shell>
  Shell& shell(engine::Vec3 at, float speed) {
    engine::Object& o = game.create("shell");
    o.setPosition(at);
    o.add<engine::Body>(engine::BodyDef{.mass = 0.2f, .bullet = true});
    o.add<engine::CircleCollider>(0.1f);
    o.add<engine::Animator>();
    Shell& s = o.add<Shell>();
    s.speed = speed;
    s.afterFireBall = fragment;
    return s;
  }
  engine::Object& wall(float x, const char* tag = "") {
    engine::Object& w = game.create("wall");
    w.setTag(tag);
    w.setPosition({x, 0, 0});
    w.add<engine::BoxCollider>(engine::Vec2{0.5f, 10});
    return w;
  }
  engine::Object& fighter(float x, const char* tag) {
    engine::Object& f = game.create(tag);
    f.setTag(tag);
    f.setPosition({x, 0, -1});
    f.add<engine::Body>(engine::BodyDef{.gravityScale = 0});
    f.add<engine::BoxCollider>(engine::Vec2{0.6f, 0.8f});
    return f;
  }
  int fragments() {
    int n = 0;
    for (engine::Object* o : game.objects()) n += o->name() == "fragment(Clone)";
    return n;
  }
};

}  // namespace

TEST(Shells, SignedSpeedSetsTheDirection) {
  for (float speed : {27.0f, -27.0f}) {
    ShellRig rig;
    auto& s = rig.shell<zubly::bulGun3>({0, 0, -1.2f}, speed);
    rig.game.frames(12);
    EXPECT_GT(s.object().position().x * speed, 0) << speed;
  }
}

TEST(Shells, Gun3ShellBurstsOnceAtItsFirstContact) {
  ShellRig rig;
  auto& s = rig.shell<zubly::bulGun3>({0, 0, -1.2f}, 27);
  engine::ObjectRef ref = s.object().ref();
  rig.wall(13.5f);  // reached at about 0.5 s
  rig.game.frames(36);
  EXPECT_EQ(rig.fragments(), 3);
  EXPECT_EQ(s.object().get<engine::Animator>()->getInteger("Boom"), 2);
  rig.game.frames(60);  // the 1.1 s burst finds it gone (removed 0.28 s after)
  EXPECT_FALSE(ref);
  EXPECT_EQ(rig.fragments(), 3);
}

TEST(Shells, Gun3ShellUntouchedBurstsAt1_1Seconds) {
  ShellRig rig;
  auto& s = rig.shell<zubly::bulGun3>({0, 0, -1.2f}, 5);
  rig.game.frames(66);  // through t = 1.083 s
  EXPECT_EQ(rig.fragments(), 0);
  const engine::Vec3 at = s.object().position();
  rig.game.frame();  // t = 1.1 s: the burst comes before this frame's physics
  EXPECT_EQ(rig.fragments(), 3);
  // All fragments start at one point below the shell.
  ASSERT_EQ(rig.madeAt->size(), 3u);
  for (engine::Vec3 p : *rig.madeAt) EXPECT_EQ(p, (engine::Vec3{at.x, at.y - 0.4f, -1.9f}));
}

TEST(Shells, Gun4ShellIgnoresWallsAndBurstsAgainOnFighters) {
  {
    ShellRig rig;
    auto& s = rig.shell<zubly::bulGun4>({0, 0, -1.2f}, 27);
    rig.wall(6, "wall");
    rig.game.frames(30);
    EXPECT_EQ(rig.fragments(), 0);  // a wall is no fighter
    rig.game.frames(40);
    EXPECT_EQ(rig.fragments(), 2);  // the timed burst
    EXPECT_EQ(s.object().get<engine::Animator>()->getInteger("Bomb"), 2);
  }
  {
    ShellRig rig;
    rig.shell<zubly::bulGun4>({0, 0, -1.2f}, 10);
    rig.fighter(9.4f, "bot");  // touched at about 0.9 s
    rig.game.frames(60);
    EXPECT_EQ(rig.fragments(), 2);
    rig.game.frames(8);  // the scheduled burst at 1.1 s comes before removal
    EXPECT_EQ(rig.fragments(), 4);
  }
}

TEST(Fragments, FanOutWithIndependentRandomThrows) {
  ShellRig rig;
  // Fragments thrown from one point must not knock each other about.
  int layer = rig.game.physics().layers().layer("fragments");
  rig.game.physics().layers().setCollides(layer, layer, false);
  rig.fragment.build = [layer](engine::Object& o) {
    o.add<engine::Body>();
    o.add<engine::CircleCollider>(0.05f, engine::ColliderDef{.layer = layer});
    o.add<zubly::afterfireballnotsound>();
  };
  std::vector<zubly::afterfireballnotsound*> frags;
  for (int n = 0; n < 6; ++n) {
    engine::Object& o = rig.game.instantiate(rig.fragment, {1, 2, -1.9f});
    frags.push_back(o.get<zubly::afterfireballnotsound>());
  }
  rig.game.frame();
  std::set<float> speeds;
  for (auto* f : frags) {
    EXPECT_GE(f->speedX(), -4);
    EXPECT_LE(f->speedX(), 4);
    EXPECT_GE(f->impulseY(), 12);
    EXPECT_LE(f->impulseY(), 22);
    speeds.insert(f->speedX());
    // Impulse J on a 1 kg body: upward speed J (no gravity in this rig).
    EXPECT_NEAR(f->object().get<engine::Body>()->velocity().y, f->impulseY(), 1e-3);
  }
  EXPECT_EQ(speeds.size(), frags.size());
}

TEST(Fragments, TheSoundingFragmentPlaysOneOfItsFiveClips) {
  ShellRig rig;
  engine::ObjectTemplate loud{"loud", [](engine::Object& o) {
                                o.add<engine::Body>();
                                o.add<engine::CircleCollider>(0.05f);
                                o.add<engine::AudioSource>();
                                auto& f = o.add<zubly::afterFireBall>();
                                f.boom1 = makeClip("b1");
                                f.boom2 = makeClip("b2");
                                f.boom3 = makeClip("b3");
                                f.boom4 = makeClip("b4");
                                f.boom5 = makeClip("b5");
                              }};
  std::set<std::string> heard;
  for (int n = 0; n < 60; ++n) {
    auto& f = *rig.game.instantiate(loud, {0, 0, 0}).get<zubly::afterFireBall>();
    rig.game.frame();
    ASSERT_FALSE(rig.audio->played.empty());
    EXPECT_EQ(rig.audio->played.back(), "b" + std::to_string(f.sound()));
    heard.insert(rig.audio->played.back());
  }
  EXPECT_EQ(heard.size(), 5u);
}

// Runs a hook in every physics step (added around the blade, it reads the
// blade's state just before and just after the blade's own step).
struct StepProbe : engine::Behaviour {
  std::function<void()> hook;
  void onPhysicsStep() override { hook(); }
};

// An idle blade starts with a 1-in-29 chance a physics step, turns 30° in
// every step of its spin, and stops 0.5 to 3 s after the spin began: one
// stop per spin, drawn anew each time. Over a few hundred spins each spin
// turns for 25 to 150 steps (50 a second; one more or less where the stop
// falls on a frame) and the lengths spread over that whole window.
TEST(BotBlade, EachSpinStopsOnceBetweenHalfASecondAndThreeSeconds) {
  ShellRig rig;
  engine::Object& o = rig.game.create("gun7");
  o.add<engine::AudioSource>();
  auto& before = o.add<StepProbe>();
  auto& blade = o.add<zubly::botgun7>();
  auto& after = o.add<StepProbe>();
  blade.boom1 = makeClip("blade");
  std::vector<int> spins;  // steps each spin turned
  bool spinningBefore = false;
  float angle = 0;
  int turnsOutsideSpins = 0;
  before.hook = [&] {
    spinningBefore = blade.spinning();
    angle = o.rotation().z;
  };
  after.hook = [&] {
    const bool turned = o.rotation().z == angle + 30.0f;
    if (!blade.spinning()) {
      turnsOutsideSpins += turned;
      return;
    }
    if (!spinningBefore) spins.push_back(0);  // a spin begins in this step
    spins.back() += turned;
  };
  rig.game.frames(36000);
  ASSERT_GT(spins.size(), 200u);
  if (blade.spinning()) spins.pop_back();  // still running at the end
  const auto [shortest, longest] = std::minmax_element(spins.begin(), spins.end());
  EXPECT_GE(*shortest, 24);
  EXPECT_LE(*longest, 151);
  EXPECT_LT(*shortest, 30);
  EXPECT_GT(*longest, 140);
  EXPECT_EQ(turnsOutsideSpins, 0);
  EXPECT_FALSE(rig.audio->played.empty());
}

TEST(BotBlade, AHiddenBladeNeitherSpinsNorPlays) {
  ShellRig rig;
  engine::Object& o = rig.game.create("gun7");
  o.add<engine::AudioSource>();
  o.add<zubly::botgun7>().boom1 = makeClip("blade");
  o.setActive(false);
  rig.game.frames(1200);
  EXPECT_EQ(o.rotation().z, 0.0f);
  EXPECT_TRUE(rig.audio->played.empty());
}
