#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "fighters/btnposition.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "support/clips.h"
#include "support/recording_audio.h"
#include "weapons/gun1.h"
#include "weapons/gun3.h"
#include "weapons/gun4.h"
#include "weapons/gun5.h"
#include "weapons/gun7.h"

using zubly::test::makeClip;
using zubly::test::RecordingAudio;

namespace {

// A gun object with a fire button, a reload indicator and named templates.
struct GunRig {
  RecordingAudio* audio = new RecordingAudio;
  engine::Game game{{}, 11, std::unique_ptr<engine::AudioBackend>(audio)};
  engine::Object& firebtn = game.create("firebtn");
  engine::Object& reload = game.create("reloadgun");
  engine::Object& gun = game.create("gun");

  GunRig() {
    game.log().setEcho(false);
    firebtn.setPosition({500, -300, 0});
    reload.setActive(false);
    gun.add<engine::AudioSource>();
  }
  template <class Gun>
  Gun& arm(float depth) {
    gun.setPosition({2, 1, depth});
    Gun& g = gun.add<Gun>();
    g.firebtn = firebtn.ref();
    g.reloadgun = reload.ref();
    g.bulletLeft = {"shotLeft", {}};
    g.bulletRight = {"shotRight", {}};
    g.fireBall = {"flashLeft", {}};
    g.fireBall2 = {"flashRight", {}};
    return g;
  }
  void press() { firebtn.setPosition({500, -294, 0}); }
  void release() { firebtn.setPosition({500, -300, 0}); }
  engine::Object* find(const std::string& name) {
    for (engine::Object* o : game.objects())
      if (o->name() == name) return o;
    return nullptr;
  }
  int count(const std::string& name) {
    int n = 0;
    for (engine::Object* o : game.objects()) n += o->name() == name;
    return n;
  }
};

struct GunCase {
  const char* name;
  std::function<void(GunRig&, float depth)> arm;
  double interval, reloadShown, shotLife;  // s; shotLife 0: lives on
  const char* flashLeft;                   // null: no flash
  engine::Vec3 shotAt;                     // left shot, from the gun at (2, 1)
};

const std::vector<GunCase>& gunCases() {
  static const std::vector<GunCase> cases = {
      {"gun1",
       [](GunRig& r, float d) { r.arm<zubly::gun1>(d).gun1boom = makeClip("gun1boom"); },
       0.55,
       0.45,
       0.36,
       "flashLeft(Clone)",
       {1.0f, 1.07f, -1.2f}},
      {"gun3",
       [](GunRig& r, float d) { r.arm<zubly::gun3>(d).gun3boom = makeClip("gun3boom"); },
       1.05,
       0.8,
       0,
       nullptr,
       {1.95f, 1.06f, -1.2f}},
      {"gun4",
       [](GunRig& r, float d) { r.arm<zubly::gun4>(d).gun4boom = makeClip("gun4boom"); },
       1.2,
       1.11,
       0,
       "flashLeft(Clone)",
       {1.24f, 1.05f, -1.2f}},
      {"gun5",
       [](GunRig& r, float d) {
         auto& g = r.arm<zubly::gun5>(d);
         g.boom1 = makeClip("boom1");
         g.boom2 = makeClip("boom2");
       },
       0.9,
       0.75,
       0.25,
       nullptr,
       {1.25f, 1.1f, -1.45f}},
  };
  return cases;
}

int framesFor(double seconds) { return static_cast<int>(std::ceil(seconds * 60 - 1e-9)); }

}  // namespace

TEST(Guns, HoldingFireShootsAtOnceThenOncePerIntervalWithTheReloadIndicator) {
  for (const GunCase& c : gunCases()) {
    SCOPED_TRACE(c.name);
    GunRig rig;
    c.arm(rig, -1.2f);
    rig.game.frame();  // start-up records the resting height
    rig.press();
    rig.game.frame();  // first shot, at t = 1/60
    ASSERT_EQ(rig.count("shotLeft(Clone)"), 1);
    engine::Object* shot = rig.find("shotLeft(Clone)");
    EXPECT_NEAR(shot->position().x, c.shotAt.x, 1e-5);
    EXPECT_NEAR(shot->position().y, c.shotAt.y, 1e-5);
    EXPECT_FLOAT_EQ(shot->position().z, c.shotAt.z);
    EXPECT_EQ(rig.count("flashLeft(Clone)"), c.flashLeft ? 1 : 0);
    EXPECT_TRUE(rig.reload.activeSelf());
    EXPECT_EQ(rig.audio->played.size(), 1u);

    rig.game.frames(framesFor(c.reloadShown) - 1);
    EXPECT_TRUE(rig.reload.activeSelf());
    rig.game.frame();
    EXPECT_FALSE(rig.reload.activeSelf());
    // Held all along: the second shot comes exactly one interval later.
    int shotsSoFar = static_cast<int>(rig.audio->played.size());
    rig.game.frames(framesFor(c.interval) - framesFor(c.reloadShown) - 1);
    EXPECT_EQ(static_cast<int>(rig.audio->played.size()), shotsSoFar);
    rig.game.frames(2);
    EXPECT_EQ(static_cast<int>(rig.audio->played.size()), shotsSoFar + 1);
  }
}

// A straight shot lives exactly its time: made in frame 1 (1/60 s), it takes
// part in every frame before 1/60 s + its life and is gone in the first frame
// that reaches it (gun 1: 0.36 s, 22 frames; gun 5: 0.25 s, 15 frames).
// Shells are left to end themselves.
TEST(Guns, StraightShotsAreRemovedByTheGunAfterTheirTimeAndShellsLiveOn) {
  for (const GunCase& c : gunCases()) {
    SCOPED_TRACE(c.name);
    GunRig rig;
    c.arm(rig, -1.2f);
    rig.game.frame();
    rig.press();
    rig.game.frame();
    rig.release();
    engine::ObjectRef shot = rig.find("shotLeft(Clone)")->ref();
    if (c.shotLife == 0) {
      rig.game.frames(framesFor(2.0));
      EXPECT_TRUE(shot);
      continue;
    }
    rig.game.frames(framesFor(c.shotLife) - 1);
    EXPECT_TRUE(shot) << "frame " << rig.game.frameCount();
    rig.game.frame();
    EXPECT_FALSE(shot) << "frame " << rig.game.frameCount();
  }
}

TEST(Guns, DepthMinus119FiresRightWithMirroredOffsets) {
  GunRig rig;
  rig.arm<zubly::gun1>(-1.19f);
  rig.game.frame();
  rig.press();
  rig.game.frame();
  engine::Object* shot = rig.find("shotRight(Clone)");
  ASSERT_NE(shot, nullptr);
  EXPECT_NEAR(shot->position().x, 3.0f, 1e-5);
  EXPECT_EQ(rig.find("shotLeft(Clone)"), nullptr);
  // Any other depth (even one close to it) fires left.
  GunRig other;
  other.arm<zubly::gun1>(std::nextafter(-1.19f, 0.0f));
  other.game.frame();
  other.press();
  other.game.frame();
  EXPECT_NE(other.find("shotLeft(Clone)"), nullptr);
}

TEST(Guns, Gun4UsesItsSecondFlashToTheRight) {
  GunRig rig;
  rig.arm<zubly::gun4>(-1.19f);
  rig.game.frame();
  rig.press();
  rig.game.frame();
  EXPECT_EQ(rig.count("flashRight(Clone)"), 1);
  EXPECT_EQ(rig.count("flashLeft(Clone)"), 0);
  // gun 1 has one flash for both sides.
  GunRig one;
  one.arm<zubly::gun1>(-1.19f);
  one.game.frame();
  one.press();
  one.game.frame();
  EXPECT_EQ(one.count("flashLeft(Clone)"), 1);
}

TEST(Guns, AGunHiddenDuringItsCoolDownIsReadyWhenShownAgain) {
  GunRig rig;
  rig.arm<zubly::gun3>(-1.2f);
  rig.game.frame();
  rig.press();
  rig.game.frame();  // shot
  rig.gun.setActive(false);
  rig.game.frames(framesFor(1.05) + 1);  // respawnBullet runs while hidden
  rig.gun.setActive(true);
  size_t before = rig.audio->played.size();
  rig.game.frame();  // fires at once
  EXPECT_EQ(rig.audio->played.size(), before + 1);
}

TEST(Guns, AGunShownAgainDuringItsCoolDownWaitsForIt) {
  GunRig rig;
  rig.arm<zubly::gun3>(-1.2f);
  rig.game.frame();
  rig.press();
  rig.game.frame();  // shot at t = 1/60
  rig.gun.setActive(false);
  rig.game.frames(30);
  rig.gun.setActive(true);
  size_t before = rig.audio->played.size();
  rig.game.frames(framesFor(1.05) - 32);
  EXPECT_EQ(rig.audio->played.size(), before);
  rig.game.frames(3);
  EXPECT_EQ(rig.audio->played.size(), before + 1);
}

TEST(Guns, AGunFirstShownWhileFireIsHeldStillReadsTheButtonRight) {
  GunRig rig;
  rig.firebtn.add<zubly::btnposition>();
  rig.game.frame();
  rig.game.pointerDown(1, rig.firebtn);  // held when the gun first shows up
  rig.arm<zubly::gun1>(-1.2f).gun1boom = makeClip("gun1boom");
  rig.game.frame();
  EXPECT_EQ(rig.count("shotLeft(Clone)"), 1);  // held: fires
  rig.game.pointerUp(1);
  rig.game.frames(60);
  EXPECT_EQ(rig.count("shotLeft(Clone)"), 0);  // released: removed, no new shot
}

TEST(Gun7, TurnsOnlyWhileHeldAndReArmsItsSoundOnRelease) {
  GunRig rig;
  auto& blade = rig.gun.add<zubly::gun7>();
  blade.firebtn = rig.firebtn.ref();
  blade.boom1 = makeClip("swing");
  rig.gun.setPosition({0, 0, -1.2f});
  rig.game.frame();
  rig.press();
  rig.game.frames(6);  // 5 physics steps
  EXPECT_FLOAT_EQ(rig.gun.rotation().z, 150.0f);
  EXPECT_EQ(rig.audio->played.size(), 1u);  // once at the press
  rig.game.frames(18);                      // 0.4 s held: once more after 0.3 s
  EXPECT_EQ(rig.audio->played.size(), 2u);
  float angle = rig.gun.rotation().z;
  rig.release();
  rig.game.frames(2);
  EXPECT_FLOAT_EQ(rig.gun.rotation().z, angle);  // keeps its angle
  rig.press();
  rig.game.frames(2);  // release re-armed the sound at once
  EXPECT_EQ(rig.audio->played.size(), 3u);
}
