/*
 * Holds the building steps that the fighters' prefabs have in common. `buildFighterObject` makes
 * the object with its sprite, body and ground probe, while `buildCarried` makes the guns and hats
 * separately, since they may or may not be its children. Once a prefab has added its behaviour,
 * `wireCarried` and `wireHitClips` fill in that behaviour's references and clips.
 */
#include "scenes/prefabs/fighter_wiring.h"

#include <vector>

#include "fighters/fighter_core.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {
// Four run frames at 0.08 s each make a stride cycle of 0.32 s.
constexpr float kRunFrameSeconds = 0.08f;
// Turns "fighters/zubly_stand" into "art/fighters/zubly_stand.svg", so callers pass names without
// folder or extension.
std::string art(const std::string& file) { return "art/" + file + ".svg"; }
}  // namespace

namespace {
engine::Object& hidden(engine::Game& game, engine::Object* parent, const char* name, const char* image,
                       engine::Vec2 size) {
  engine::Object& o = game.create(name, parent);
  o.add<engine::Sprite>(image, size);
  o.setActive(false);
  return o;
}
}  // namespace

engine::Object& carriedGun(engine::Game& game, const loadout::Gun& gun, engine::Object* parent) {
  return hidden(game, parent, gun.name, gun.art, gun.size);
}

engine::Object& carriedHat(engine::Game& game, const loadout::Hat& hat, engine::Object* parent) {
  return hidden(game, parent, hat.name, hat.art, {hat.size, hat.size});
}

// Slot i holds the loadout's row i, and other code indexes guns and hats by that order.
CarriedObjects buildCarried(engine::Game& game, engine::Object* parent) {
  CarriedObjects c;
  for (size_t i = 0; i < c.guns.size(); ++i) c.guns[i] = &carriedGun(game, loadout::kGuns[i], parent);
  for (size_t i = 0; i < c.hats.size(); ++i) c.hats[i] = &carriedHat(game, loadout::kHats[i], parent);
  return c;
}

void addFighterSprite(engine::Object& o, const std::string& base, engine::Vec2 size) {
  auto& sprite = o.add<engine::Sprite>(art(base + "stand"), size);
  // The sprite picks its sequence by this animator parameter, so the keys below must match the
  // values the parameter is given.
  sprite.sequenceParameter = anim::kAnim;
  sprite.sequences[anim::kStand] = {{art(base + "stand")}};
  sprite.sequences[anim::kRun] = {{art(base + "run1"), art(base + "run2"), art(base + "run3"), art(base + "run4")},
                                  kRunFrameSeconds};
  sprite.sequences[anim::kDead] = {{art(base + "dead")}};
  o.add<engine::Animator>().setInteger(anim::kAnim, anim::kStand);
}

void addFighterBody(engine::Object& o, const FighterBodyDef& def) {
  engine::BodyDef body;
  body.mass = def.mass;
  body.gravityScale = def.gravityScale;
  // Keeps the body from tipping over when it is hit or lands on an edge.
  body.fixedRotation = true;
  o.add<engine::Body>(body);
  const float hx = def.width / 2, hy = def.height / 2, cut = def.cornerCut;
  engine::ColliderDef collider;
  collider.layer = def.layer;
  collider.friction = def.friction;
  // Six corners, counter-clockwise from the lower left. With the default 0.44 by 0.6 body and a
  // cut of 0.06, the flat bottom runs from x = -0.16 to 0.16 and the sides start at y = -0.24. The
  // cut must stay below half the width, or the bottom corners would meet or cross.
  o.add<engine::PolygonCollider>(
      std::vector<engine::Vec2>{{-hx + cut, -hy}, {hx - cut, -hy}, {hx, -hy + cut}, {hx, hy}, {-hx, hy}, {-hx, -hy + cut}},
      collider);
}

FighterObject buildFighterObject(engine::Game& game, const FighterObjectDef& def) {
  engine::Object& o = game.create(def.name);
  o.setTag(def.tag);
  o.setPosition(def.position);
  addFighterSprite(o, def.art, def.spriteSize);
  addFighterBody(o, def.body);
  o.add<engine::AudioSource>();
  engine::Object& feet = game.create("groundCheck", &o);
  feet.setLocalPosition({0, def.feetY, 0});
  return {&o, &feet};
}

// Each carried pointer is dereferenced, so `carried` must come filled from `buildCarried`, not
// default-made.
void wireCarried(FighterCore& f, const CarriedObjects& carried) {
  for (size_t i = 0; i < f.guns.size(); ++i) f.guns[i] = carried.guns[i]->ref();
  for (size_t i = 0; i < f.hats.size(); ++i) f.hats[i] = carried.hats[i]->ref();
}

void wireHitClips(FighterCore& f, const engine::ClipLibrary& clips) {
  f.damage = clips.get("damage");
  f.splash = clips.get("splash");
  f.dead = clips.get("dead");
  f.starsound = clips.get("starsound");
  f.endstarsound = clips.get("endstarsound");
}

}  // namespace zubly
