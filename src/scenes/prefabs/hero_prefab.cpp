/*
 * Puts the hero together from the shared fighter parts and adds what is its own: a head marker, a
 * reload mark and links to the control buttons and the camera. Objects come first and the `hero`
 * behaviour last, because wiring needs the finished parts. The caller gets plain pointers to the
 * pieces, while the behaviour keeps references to those it uses.
 */
#include "scenes/prefabs/hero_prefab.h"

#include "fighters/hero.h"
#include "platform/game.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/fighter_wiring.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {

void wire(hero& h, const HeroPrefabDef& def, const HeroParts& parts, const CarriedObjects& carried, engine::Game& game) {
  h.lvl = def.lvl;
  h.firebtn = def.firebtn;
  h.jumpbtn = def.jumpbtn;
  h.btnleft = def.btnleft;
  h.btnright = def.btnright;
  h.Cam = def.camera;
  h.waterwool = def.waterwool;
  // Dereferenced here, so `parts.groundCheck` must be set before `wire` is called.
  h.groundCheck = parts.groundCheck->ref();
  wireCarried(h, carried);
  const engine::ClipLibrary& clips = game.clips();
  wireHitClips(h, clips);
}

}  // namespace

HeroParts buildHero(engine::Game& game, const HeroPrefabDef& def) {
  const tuning::LayerSet layers = tuning::physicsLayers(game.physics());
  HeroParts parts;
  // Without a parent they do not inherit the hero's position or rotation, so they have to be
  // placed as it moves.
  const CarriedObjects carried = buildCarried(game, nullptr);  // objects of their own, not the hero's children
  parts.guns = carried.guns;
  parts.hats = carried.hats;
  const FighterObject fighter = buildFighterObject(
      game, {.name = "hero",
             .tag = tags::kHero,
             .position = def.position,
             .art = "fighters/zubly_",
             .spriteSize = tuning::kHeroSpriteSize,
             .body = {tuning::kHeroMass, tuning::kHeroWidth, tuning::kHeroHeight, tuning::kHeroCornerCut,
                      tuning::kHeroFriction, layers.fighters, tuning::kHeroGravityScale},
             .feetY = tuning::heroFeetY()});
  parts.object = fighter.object;
  parts.groundCheck = fighter.groundCheck;
  // Unlike the reload mark below, this one stays active from the start.
  parts.marker = &game.create("heromarker", fighter.object);
  parts.marker->add<engine::Sprite>("art/fighters/hero_marker.svg", tuning::kHeroMarkerSize);
  parts.marker->setLocalPosition(tuning::kHeroMarkerAt);
  parts.reload = &game.create("reloadgun", fighter.object);
  parts.reload->add<engine::Sprite>("art/fighters/reload_ring.svg",
                                    engine::Vec2{tuning::kReloadMarkSize, tuning::kReloadMarkSize});
  parts.reload->setLocalPosition(tuning::kReloadMarkAt);
  parts.reload->setActive(false);
  parts.behaviour = &fighter.object->add<hero>();
  wire(*parts.behaviour, def, parts, carried, game);
  // The layers that count as ground for the hero, taken from the same layer set as its body's
  // layer.
  parts.behaviour->WhatIsGR = layers.groundMask();
  return parts;
}

}  // namespace zubly
