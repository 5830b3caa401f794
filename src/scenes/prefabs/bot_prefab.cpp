#include "scenes/prefabs/bot_prefab.h"

#include "fighters/bot.h"
#include "fighters/carry_offsets.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/shot_prefabs.h"
#include "scenes/prefabs/fighter_wiring.h"
#include "scenes/prefabs/tuning.h"
#include "state/vocabulary.h"
#include "weapons/botgun7.h"

namespace zubly {

namespace {

constexpr const char* kGunNames[5] = {"gun1", "gun3", "gun4", "gun5", "gun7"};
// Drawn sizes, m: the bots carry the hero's guns and hats at the hero's sizes.
constexpr engine::Vec2 kGunSizes[5] = {{0.32f, 0.16f}, {0.40f, 0.20f}, {0.40f, 0.20f}, {0.50f, 0.25f}, {0.44f, 0.22f}};
constexpr float kHatSizes[11] = {0.29f, 0.36f, 0.26f, 0.56f, 0.50f, 0.26f, 0.46f, 0.30f, 0.50f, 0.58f, 0.26f};
constexpr engine::Vec3 kMarkerAt{0, 0.62f, -0.3f};  // local, above the head (m)
constexpr float kMarkerSize = 0.42f;                // m

std::string art(const std::string& file) { return "art/" + file + ".svg"; }

engine::Object& hiddenChild(engine::Game& game, engine::Object& parent, const std::string& name,
                            const std::string& image, engine::Vec2 size) {
  engine::Object& o = game.create(name, &parent);
  o.add<engine::Sprite>(image, size);
  o.setActive(false);
  return o;
}

// The blade hurts the hero by touch: a trigger on the bots' shot layer,
// tagged as gun 7's shot, on a kinematic body of its own so that it does
// not become part of the bot's body.
void armBlade(engine::Game& game, engine::Object& blade, const tuning::LayerSet& layers) {
  blade.setTag(shotTag(Side::Bot, 7));
  engine::BodyDef body;
  body.type = engine::BodyType::Kinematic;
  body.gravityScale = 0;
  blade.add<engine::Body>(body);
  engine::ColliderDef d;
  d.trigger = true;
  d.layer = layers.botShots;
  blade.add<engine::CircleCollider>(tuning::kBladeRadius, d);
  blade.add<engine::AudioSource>();
  blade.add<botgun7>().boom1 = game.clips().get("botswing");
}

// Where the guns and hats sit until the bot first turns: as if facing left.
void placeFacingLeft(const BotParts& parts) {
  const engine::Vec3 p = parts.object->position();
  auto place = [&p](engine::Object* o, const CarryOffset& off) { o->setPosition({p.x + off.leftX, p.y + off.y, off.leftZ}); };
  for (size_t i = 0; i < parts.guns.size(); ++i) place(parts.guns[i], gunOffsets()[i]);
  for (size_t i = 0; i < parts.hats.size(); ++i) place(parts.hats[i], hatOffsets()[i]);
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

void wire(bot& b, const BotPrefabDef& def, const BotParts& parts, engine::Game& game) {
  b.lvl = def.lvl;
  b.hero = def.hero;
  b.portal = def.portal;
  b.portal2 = def.portal2;
  b.groundCheck = parts.groundCheck->ref();
  b.plusone = parts.plusone->ref();
  wireCarried(b, parts.guns, parts.hats);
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
  engine::Object& o = game.create(def.name);
  o.setTag(tags::kBot);
  o.setPosition(def.position);
  addFighterSprite(o, std::string("fighters/bot_") + (def.color == "green" ? "green" : "red") + "_",
                   tuning::kBotSpriteSize);
  addFighterBody(o, {tuning::kBotMass, tuning::kBotWidth, tuning::kBotHeight, tuning::kBotCornerCut,
                     tuning::kBotFriction, layers.bots});
  o.add<engine::AudioSource>();
  parts.object = &o;
  parts.groundCheck = &game.create("groundCheck", &o);
  parts.groundCheck->setLocalPosition({0, tuning::kBotFeetY, 0});
  for (int i = 0; i < 5; ++i)
    parts.guns[i] = &hiddenChild(game, o, kGunNames[i], art(std::string("guns/") + kGunNames[i]), kGunSizes[i]);
  armBlade(game, *parts.guns[4], layers);
  for (int i = 0; i < 11; ++i) {
    std::string name = "hat" + std::to_string(i + 1);
    parts.hats[i] = &hiddenChild(game, o, name, art("hats/" + name), {kHatSizes[i], kHatSizes[i]});
  }
  placeFacingLeft(parts);
  parts.plusone = &hiddenChild(game, o, "plusone", art("fighters/marker_dead"), {kMarkerSize, kMarkerSize});
  parts.plusone->setLocalPosition(kMarkerAt);
  parts.behaviour = &o.add<bot>();
  wire(*parts.behaviour, def, parts, game);
  parts.behaviour->WhatIsGR = layers.groundMask();
  return parts;
}

}  // namespace zubly
