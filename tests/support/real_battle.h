#pragma once
// A battle built the way the game builds one, on a small flat map: the map
// file is written for the test and assembled by the game's own map scene
// (the real HUD, battle camera, armed hero, bots, portals and shot
// prefabs). The map keeps its positions (its "lvl" is 0), so a test places
// the hero, the bots and the portals where it needs them. The ground is one
// platform 100 m wide whose top is y = 0; there is no water.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/game.h"
#include "support/recording_audio.h"
#include "support/temp_folder.h"

namespace zubly {
class bot;
class camera;
class hero;
}  // namespace zubly

namespace zubly::test {

struct BotPlace {
  std::string name = "bot";
  float x = 6;  // m, standing on the ground
  std::string color = "red";
};

struct RealBattleDef {
  float heroX = 0;  // m, standing on the ground
  std::vector<BotPlace> bots{{"bot", 6, "red"}, {"bot2", 9, "green"}};
  float portalX = -40, portal2X = 40;  // m: far off, so pickups appear away from the fight
  uint64_t seed = 1;
  std::string language = "en";               // the language file; empty: none
  std::optional<std::string> hatFile = "1";  // the hat file; none: absent
  // The intro's race on the ground: the finish flag's x and the runner's start.
  std::optional<std::pair<float, float>> intro;
};

class RealBattle {
 public:
  explicit RealBattle(RealBattleDef def = {});

  void frame() { game->frame(); }
  void frames(int n) { game->frames(n); }
  void seconds(double s) { game->frames(static_cast<int>(s * 60 + 0.5)); }
  // Past the hero's 1.5 s freeze and the bots' start-up wait.
  void pastTheFreeze() { frames(92); }

  // The battle's own objects ----------------------------------------------------
  zubly::hero& hero() const;
  engine::Object& heroObject() const;
  zubly::bot& bot(const std::string& name = "bot") const;
  engine::Object& botObject(const std::string& name = "bot") const;
  zubly::camera& camera() const;
  engine::Object& cameraObject() const;
  // The first object of that name not yet removed, shown or not; null if none.
  engine::Object* named(const std::string& name) const;
  int countNamed(const std::string& name) const;

  // The control buttons, by name ("btnleft", "btnright", "jumpbtn", "firebtn").
  void press(const std::string& button);
  void release(const std::string& button);
  // Hands `fighter` gun 1, 3, 4, 5 or 7 as a portal does: that gun's pickup,
  // made by the first portal's own template, appears on the fighter.
  void giveGun(engine::Object& fighter, int gun);
  // The shot of gun 1 or 5 of a side (true: the hero's) made just beside
  // `fighter`, touching it in the next physics step; removed 0.1 s later, as
  // its gun would, before it can fly on to anyone else.
  void shoot(bool heroSide, int gun, engine::Object& fighter);
  // Whether the fighter's physics body is awake (false once Box2D has put
  // the resting body to sleep).
  static bool awake(engine::Object& fighter);

  TempFolder folder{"zubly-battle"};
  RecordingAudio* audio = nullptr;
  std::unique_ptr<engine::Game> game;

 private:
  int pointerOf(const std::string& button);
  std::vector<std::string> pointers_;
};

}  // namespace zubly::test
