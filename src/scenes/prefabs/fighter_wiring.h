#pragma once
// Wiring shared by the hero's and the bots' prefabs: both fighters carry the
// same five guns and eleven hats and react to hits with the same five clips.
#include <array>
#include <string>

#include "platform/audio/clip_library.h"
#include "platform/object.h"

namespace zubly {

// The animated sprite of a fighter: stand, run and dead frames named
// "art/<base>stand.svg", "<base>run1" ... "<base>run4", "<base>dead".
void addFighterSprite(engine::Object& o, const std::string& base, engine::Vec2 size);

// A fighter's upright body: a box with its lower corners cut off, so the
// feet slide over the seams between platform pieces. Sizes in m, mass in kg.
struct FighterBodyDef {
  float mass = 1, width = 0.44f, height = 0.6f, cornerCut = 0.06f, friction = 0;
  int layer = 0;
};
void addFighterBody(engine::Object& o, const FighterBodyDef& def);

template <class Fighter>
void wireCarried(Fighter& f, const std::array<engine::Object*, 5>& guns, const std::array<engine::Object*, 11>& hats) {
  engine::ObjectRef* gunFields[5] = {&f.gun1, &f.gun3, &f.gun4, &f.gun5, &f.gun7};
  for (int i = 0; i < 5; ++i) *gunFields[i] = guns[i]->ref();
  engine::ObjectRef* hatFields[11] = {&f.hat1, &f.hat2, &f.hat3, &f.hat4,  &f.hat5, &f.hat6,
                                      &f.hat7, &f.hat8, &f.hat9, &f.hat10, &f.hat11};
  for (int i = 0; i < 11; ++i) *hatFields[i] = hats[i]->ref();
}

template <class Fighter>
void wireHitClips(Fighter& f, const engine::ClipLibrary& clips) {
  f.damage = clips.get("damage");
  f.splash = clips.get("splash");
  f.dead = clips.get("dead");
  f.starsound = clips.get("starsound");
  f.endstarsound = clips.get("endstarsound");
}

}  // namespace zubly
