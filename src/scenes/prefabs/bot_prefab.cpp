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
  blade.setTag(shotTag(Side::Bot, 7));
  addMovingTrigger(blade, tuning::kBladeRadius, layers.botShots);
  blade.add<engine::AudioSource>();
  blade.add<botgun7>().boom1 = game.clips().get("botswing");
}

// Where the guns and hats sit until the bot first turns: as if facing left.
void placeFacingLeft(const BotParts& parts) {
  const engine::Vec3 p = parts.object->position();
  for (size_t i = 0; i < parts.guns.size(); ++i)
    fighter::placeCarried(*parts.guns[i], loadout::kGuns[i].carry, p, false);
  for (size_t i = 0; i < parts.hats.size(); ++i)
    fighter::placeCarried(*parts.hats[i], loadout::kHats[i].carry, p, false);
}

void wireShots(bot& b, engine::Game& game) {
  GunTemplates g1 = gunTemplates(game, Side::Bot, 1);
  GunTemplates g3 = gunTemplates(game, Side::Bot, 3);
  GunTemplates g4 = gunTemplates(game, Side::Bot, 4);
  GunTemplates g5 = gunTemplates(game, Side::Bot, 5);
  b.gun1fireBall = g1.fireBall;
  b.gun1bulletLeft = g1.bulletLeft;
  b.gun1bulletRight = g1.bulletRight;
  b.gun5fireBall = g4.fireBall;    // gun 4's left flash
  b.gun5fireBall2 = g4.fireBall2;  // gun 4's right flash
  b.gun5bulletLeft = g5.bulletLeft;
  b.gun5bulletRight = g5.bulletRight;
  b.gun4bulletLeft = g4.bulletLeft;
  b.gun4bulletRight = g4.bulletRight;
  b.gun3bulletLeft = g3.bulletLeft;
  b.gun3bulletRight = g3.bulletRight;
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
  const engine::ClipLibrary& clips = game.clips();
  b.gun1boom = clips.get("gun1boom");
  b.gun3boom = clips.get("gun3boom");
  b.gun4boom = clips.get("gun4boom");
  b.boom1 = clips.get("gun5boom1");
  b.boom2 = clips.get("gun5boom2");
  wireHitClips(b, clips);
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
