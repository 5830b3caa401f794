#include "scenes/prefabs/hero_prefab.h"

#include <string>

#include "fighters/hero.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/fighter_wiring.h"
#include "scenes/prefabs/tuning.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {

constexpr const char* kGunNames[5] = {"gun1", "gun3", "gun4", "gun5", "gun7"};
// Drawn sizes of the guns (art about 2 : 1), m.
constexpr engine::Vec2 kGunSizes[5] = {{0.32f, 0.16f}, {0.40f, 0.20f}, {0.40f, 0.20f}, {0.50f, 0.25f}, {0.44f, 0.22f}};
// Drawn sizes of the hats (square art), m: the hats carried higher above the
// hero's centre are drawn larger so that their brims still reach the head.
constexpr float kHatSizes[11] = {0.29f, 0.36f, 0.26f, 0.56f, 0.50f, 0.26f, 0.46f, 0.30f, 0.50f, 0.58f, 0.26f};

std::string art(const std::string& file) { return "art/" + file + ".svg"; }

engine::Object& carried(engine::Game& game, const std::string& name, const std::string& image, engine::Vec2 size) {
  engine::Object& o = game.create(name);
  o.add<engine::Sprite>(image, size);
  o.setActive(false);
  return o;
}

void wire(hero& h, const HeroPrefabDef& def, const HeroParts& parts, engine::Game& game) {
  h.lvl = def.lvl;
  h.firebtn = def.firebtn;
  h.jumpbtn = def.jumpbtn;
  h.btnleft = def.btnleft;
  h.btnright = def.btnright;
  h.Cam = def.camera;
  h.waterwool = def.waterwool;
  h.groundCheck = parts.groundCheck->ref();
  wireCarried(h, parts.guns, parts.hats);
  const engine::ClipLibrary& clips = game.clips();
  wireHitClips(h, clips);
}

}  // namespace

HeroParts buildHero(engine::Game& game, const HeroPrefabDef& def) {
  const tuning::LayerSet layers = tuning::physicsLayers(game.physics());
  HeroParts parts;
  for (int i = 0; i < 5; ++i) parts.guns[i] = &carried(game, kGunNames[i], art(std::string("guns/") + kGunNames[i]), kGunSizes[i]);
  for (int i = 0; i < 11; ++i) {
    std::string name = "hat" + std::to_string(i + 1);
    parts.hats[i] = &carried(game, name, art("hats/" + name), {kHatSizes[i], kHatSizes[i]});
  }
  engine::Object& o = game.create("hero");
  o.setTag(tags::kHero);
  o.setPosition(def.position);
  addFighterSprite(o, "fighters/zubly_", tuning::kHeroSpriteSize);
  addFighterBody(o, {tuning::kHeroMass, tuning::kHeroWidth, tuning::kHeroHeight, tuning::kHeroCornerCut,
                     tuning::kHeroFriction, layers.fighters});
  o.add<engine::AudioSource>();
  parts.object = &o;
  parts.groundCheck = &game.create("groundCheck", &o);
  parts.groundCheck->setLocalPosition({0, tuning::kHeroFeetY, 0});
  parts.behaviour = &o.add<hero>();
  wire(*parts.behaviour, def, parts, game);
  parts.behaviour->WhatIsGR = layers.groundMask();
  return parts;
}

}  // namespace zubly
