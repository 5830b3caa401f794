/*
 * Writes a flat battle map as JSON into a temporary folder, has the map scene build it, and gives
 * tests handles on the fighters, buttons and shots of the result. The constructor keeps an order:
 * save files and map are on disk before the game exists, and the clips and the scene are
 * registered before the scene is loaded. The accessors look their object up by name at each call
 * instead of keeping pointers, and throw std::logic_error when it is not there.
 */
#include "support/real_battle.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "arena/camera.h"
#include "arena/portal.h"
#include "fighters/bot.h"
#include "fighters/hero.h"
#include "platform/physics/body.h"
#include "platform/services/desktop_services.h"
#include "scenes/map_scene.h"
#include "scenes/prefabs/shot_prefabs.h"
#include "sound/sound_bank.h"
#include "state/save_files.h"
#include "support/clips.h"

namespace zubly::test {

namespace {

constexpr float kStandY = 0.31f;  // m: a fighter's centre standing on the ground
constexpr float kPortalY = 0.9f;  // m

// One pixel of the map is one metre, with the world's origin at the map's,
// so a map point (x, -y) is the world point (x, y).
nlohmann::json flatMap(const RealBattleDef& def) {
  using nlohmann::json;
  json objects = json::array();
  int id = 0;
  auto add = [&](json o) {
    o["id"] = ++id;
    objects.push_back(std::move(o));
  };
  // Takes world coordinates and flips y, as map y grows downwards: a portal at height 0.9 is
  // stored at y -0.9.
  auto point = [](const char* cls, const std::string& name, float x, float y) {
    return json{{"type", cls}, {"name", name}, {"x", x}, {"y", -y}, {"width", 0}, {"height", 0}, {"point", true}};
  };
  add({{"type", "platform"}, {"name", ""}, {"x", -50}, {"y", 0}, {"width", 100}, {"height", 0.6}});
  // The rectangle is centred on the hero: x reaches 0.5 to each side of heroX, and y runs from
  // -0.41 to -0.21, whose middle -0.31 is the world height 0.31.
  add({{"type", "spawn"}, {"name", "hero"}, {"x", def.heroX - 0.5f}, {"y", -kStandY - 0.1f}, {"width", 1}, {"height", 0.2}});
  add(point("portal", "portal", def.portalX, kPortalY));
  add(point("portal", "portal2", def.portal2X, kPortalY));
  if (def.intro) {
    auto [flagX, startX] = *def.intro;
    // The width is start minus flag, so the flag has to lie left of the start or the width goes
    // negative.
    add({{"type", "intro"}, {"name", "intro"}, {"x", flagX}, {"y", -1}, {"width", startX - flagX}, {"height", 1}});
  }
  for (const BotPlace& b : def.bots) {
    json o = point("bot", b.name, b.x, kStandY);
    o["properties"] = json::array({{{"name", "color"}, {"type", "string"}, {"value", b.color}}});
    add(std::move(o));
  }
  json props = json::array({{{"name", "pixelsperunit"}, {"type", "float"}, {"value", 1}},
                            {{"name", "originx"}, {"type", "float"}, {"value", 0}},
                            {{"name", "originy"}, {"type", "float"}, {"value", 0}},
                            {{"name", "lvl"}, {"type", "int"}, {"value", 0}}});
  return {{"type", "map"},
          {"orientation", "orthogonal"},
          {"width", 100},
          {"height", 20},
          {"tilewidth", 1},
          {"tileheight", 1},
          {"nextobjectid", id + 1},
          {"properties", props},
          {"layers", json::array({{{"type", "objectgroup"}, {"name", "arena"}, {"objects", objects}}})}};
}

engine::Object& mustFind(const RealBattle& b, const std::string& name) {
  engine::Object* o = b.named(name);
  if (!o) throw std::logic_error("no object named " + name + " in the battle");
  return *o;
}

}  // namespace

RealBattle::RealBattle(RealBattleDef def) {
  SaveFiles saves(folder.path());
  if (!def.language.empty()) saves.replace(files::kLanguage, def.language);
  // An empty string still writes a hat file; only an unset optional leaves it out.
  if (def.hatFile) folder.write(files::kHat, *def.hatFile);
  folder.write("/flat.tmj", flatMap(def).dump());

  auto backend = std::make_unique<RecordingAudio>();
  audio = backend.get();
  engine::Services services;
  services.dataFolder = std::make_shared<engine::FixedDataFolder>(folder.path());
  game = std::make_unique<engine::Game>(services, def.seed, std::move(backend));
  game->log().setEcho(false);
  for (const char* name : kGameSounds) game->clips().add(makeClip(name, 0.05));
  const std::string map = (folder / "flat.tmj").string();
  // The path is captured by value, so the registered builder does not depend on a local of this
  // constructor.
  game->scenes().add("flat", [map](engine::Game& g) { buildMapSceneFrom(g, map, "flat"); });
  game->loadSceneNow("flat");
  // A failed build shows as another scene name or a missing hero. Throwing here with the whole log
  // tells the reason, before a test trips over a missing object.
  if (game->sceneName() != "flat" || !named("hero")) {
    std::string log;
    for (const std::string& line : game->log().lines()) log += "\n" + line;
    throw std::logic_error("the flat battle map did not build:" + log);
  }
}

zubly::hero& RealBattle::hero() const { return *heroObject().get<zubly::hero>(); }
engine::Object& RealBattle::heroObject() const { return mustFind(*this, "hero"); }
zubly::bot& RealBattle::bot(const std::string& name) const { return *botObject(name).get<zubly::bot>(); }
engine::Object& RealBattle::botObject(const std::string& name) const { return mustFind(*this, name); }
zubly::camera& RealBattle::camera() const { return *cameraObject().get<zubly::camera>(); }
engine::Object& RealBattle::cameraObject() const { return mustFind(*this, "camera"); }

engine::Object* RealBattle::named(const std::string& name) const {
  for (engine::Object* o : game->objects())
    if (o->name() == name && !o->removed()) return o;
  return nullptr;
}

int RealBattle::countNamed(const std::string& name) const {
  int n = 0;
  for (engine::Object* o : game->objects()) n += o->name() == name && !o->removed();
  return n;
}

// Numbers the buttons by first use, from 1: btnleft pressed first is pointer 1, firebtn next is 2.
// Entries are never dropped, so a release gets the number of its press, and several buttons can be
// held at once.
int RealBattle::pointerOf(const std::string& button) {
  auto it = std::find(pointers_.begin(), pointers_.end(), button);
  if (it == pointers_.end()) it = pointers_.insert(pointers_.end(), button);
  return static_cast<int>(it - pointers_.begin()) + 1;
}

void RealBattle::press(const std::string& button) { game->pointerDown(pointerOf(button), mustFind(*this, button)); }

void RealBattle::release(const std::string& button) { game->pointerUp(pointerOf(button)); }

void RealBattle::giveGun(engine::Object& fighter, int gun) {
  auto& p = *mustFind(*this, "portal").get<zubly::portal>();
  // The gun number is not the position in `guns`; gunIndex translates it.
  game->instantiate(p.guns[static_cast<size_t>(zubly::loadout::gunIndex(gun))], fighter.position());
}

void RealBattle::shoot(bool heroSide, int gun, engine::Object& fighter) {
  GunTemplates t = gunTemplates(*game, heroSide ? Side::Hero : Side::Bot, gun);
  const engine::Vec3 p = fighter.position();
  // The left bullet is placed 0.3 m to the fighter's right whichever side fires; `heroSide` only
  // picks the set of templates.
  engine::Object& shot = game->instantiate(t.bulletLeft, {p.x + 0.3f, p.y, -1.2f});
  game->destroy(shot, 0.1);
}

bool RealBattle::awake(engine::Object& fighter) { return fighter.get<engine::Body>()->box2d()->IsAwake(); }

}  // namespace zubly::test
