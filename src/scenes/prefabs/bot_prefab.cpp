#include "scenes/prefabs/bot_prefab.h"

#include "fighters/bot.h"
#include "fighters/fighter_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/fighter_wiring.h"
#include "scenes/prefabs/moving_trigger.h"
#include "scenes/prefabs/shot_prefabs.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"
#include "weapons/botgun7.h"

namespace zubly {

namespace {


// The blade hurts the hero by touch: a trigger on the bots' shot layer,
// tagged as gun 7's shot, on a kinematic body of its own so that it does
// not become part of the bot's body.
void armBlade(engine::Game& game, engine::Object& blade, const tuning::LayerSet& layers) {
  // The shot tag and the bots' shot layer go on the carried gun object itself, so this gun needs
  // no separate bullet to touch the hero.
  blade.setTag(shotTag(Side::Bot, 7));
  addMovingTrigger(blade, tuning::kBladeRadius, layers.botShots);
  blade.add<engine::AudioSource>();
  blade.add<botgun7>().boom1 = game.clips().get("botswing");
}

// Where the guns and hats sit until the bot first turns: as if facing left.
void placeFacingLeft(const BotParts& parts) {
  // Carried objects are placed relative to the bot's position, so the bot must already stand at
  // its scene position when this runs.
  const engine::Vec3 p = parts.object->position();
  for (size_t i = 0; i < parts.guns.size(); ++i)
    fighter::placeCarried(*parts.guns[i], loadout::kGuns[i].carry, p, false);
  for (size_t i = 0; i < parts.hats.size(); ++i)
    fighter::placeCarried(*parts.hats[i], loadout::kHats[i].carry, p, false);
}

// What each gun the bot fires spawns and sounds like, as its row says.
void wireShots(bot& b, engine::Game& game) {
  const engine::ClipLibrary& clips = game.clips();
  for (size_t i = 0; i < loadout::kGuns.size(); ++i) {
    const loadout::Gun& g = loadout::kGuns[i];
    if (g.botShot.turn < 0) continue;
    b.shots[i] = gunTemplates(game, Side::Bot, g.number);
    b.shotClips[i] = clips.get(g.clip);
    if (g.clip2) b.shotClips2[i] = clips.get(g.clip2);
  }
  b.waterwool = waterSplash(game);
}

void wire(bot& b, const BotPrefabDef& def, const BotParts& parts, const CarriedObjects& carried, engine::Game& game) {
  b.lvl = def.lvl;
  b.hero = def.hero;
  b.portal = def.portal;
  b.portal2 = def.portal2;
  b.groundCheck = parts.groundCheck->ref();
  b.plusone = parts.plusone->ref();
  wireCarried(b, carried);
  wireShots(b, game);
  wireHitClips(b, game.clips());
}

}  // namespace

BotParts buildBot(engine::Game& game, const BotPrefabDef& def) {
  const tuning::LayerSet layers = tuning::physicsLayers(game.physics());
  BotParts parts;
  const FighterObject fighter = buildFighterObject(
      game, {.name = def.name,
             .tag = tags::kBot,
             .position = def.position,
             .art = std::string("fighters/bot_") + (def.color == "green" ? "green" : "red") + "_",
             .spriteSize = tuning::kBotSpriteSize,
             .body = {tuning::kBotMass, tuning::kBotWidth, tuning::kBotHeight, tuning::kBotCornerCut,
                      tuning::kBotFriction, layers.bots, tuning::kBotGravityScale},
             .feetY = tuning::botFeetY()});
  engine::Object& o = *fighter.object;
  parts.object = &o;
  parts.groundCheck = fighter.groundCheck;
  const CarriedObjects carried = buildCarried(game, &o);
  parts.guns = carried.guns;
  parts.hats = carried.hats;
  armBlade(game, *parts.guns[loadout::gunIndex(7)], layers);
  placeFacingLeft(parts);
  parts.plusone = &game.create("plusone", &o);
  parts.plusone->add<engine::Sprite>("art/fighters/marker_dead.svg",
                                     engine::Vec2{tuning::kMarkerSize, tuning::kMarkerSize});
  parts.plusone->setActive(false);
  parts.plusone->setLocalPosition(tuning::kMarkerAt);
  parts.behaviour = &o.add<bot>();
  wire(*parts.behaviour, def, parts, carried, game);
  parts.behaviour->WhatIsGR = layers.groundMask();
  return parts;
}

}  // namespace zubly
