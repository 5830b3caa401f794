/*
 * Turns the objects of a Tiled map into game objects through a table from class name to builder,
 * with small templates fitting the prefab functions to one builder signature. Builders read shared
 * things such as the camera and the art from MapContext and leave the hero, portals and waiting
 * bots in it. A reference may name an object not built yet, so it is queued in afterBuild and
 * looked up in `built` later. Queued work and the bots list point at the map's own objects, which
 * must stay in place until then.
 */
#include "scenes/map_objects.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "arena/birdfly.h"
#include "arena/melnica.h"
#include "arena/pig.h"
#include "arena/tuman.h"
#include "platform/game.h"
#include "scenes/armed_hero.h"
#include "scenes/map_limits.h"
#include "scenes/prefabs/arena_prefabs.h"
#include "scenes/prefabs/battle_intro.h"
#include "scenes/prefabs/portal_prefab.h"
#include "scenes/prefabs/props/props.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"

namespace zubly {

engine::ObjectRef MapContext::referenced(const engine::TiledObject& o, const char* property) const {
  const engine::TiledProperty* p = o.property(property);
  if (!p || p->type != "object") return {};
  // An id no object can have (negative, fractional, beyond int) names none,
  // like an id of no object in the map; it is never cast out of range.
  const double id = p->asNumber();
  // Phrased as a negated range so that NaN, which fails every comparison, is refused too. 7.5
  // passes the range but differs from its floor, 7.
  if (!(id >= 0 && id <= std::numeric_limits<int>::max()) || id != std::floor(id)) return {};
  auto it = built.find(static_cast<int>(id));
  return it == built.end() ? engine::ObjectRef{} : it->second;
}

namespace {

engine::Vec2 sizeOf(const MapContext& c, const engine::TiledObject& o) {
  return {static_cast<float>(c.map.toWorldLength(o.width)), static_cast<float>(c.map.toWorldLength(o.height))};
}

// Makes the common description of a rectangle piece, in world units, and is where the minimum size
// is enforced. Builders that use only centreOf or sizeOf skip that check.
Piece piece(const MapContext& c, const engine::TiledObject& o) {
  const engine::Vec2 size = sizeOf(c, o);
  // The negated test also catches NaN. A platform 2 wide and 0.04 high is refused, as 0.04 is
  // below 0.05. The stream prints the limit as 0.05, where std::to_string would give 0.050000.
  if (!(size.x >= map_limits::kMinPieceSize && size.y >= map_limits::kMinPieceSize))
    c.map.failAt(o, "a " + o.cls + " must be at least " + (std::ostringstream() << map_limits::kMinPieceSize).str() +
                        " units wide and high");
  return {c.map.centreOf(o), size, o.name, o.string("art", "wide")};
}

// The prefab function is a template argument, so each use becomes a separate plain function that
// the table can store.
template <engine::Object& (*Make)(engine::Game&, const Piece&)>
engine::Object* made(MapContext& c, const engine::TiledObject& o) {
  return &Make(c.game, piece(c, o));
}

// As `made`, for prefabs that also need the map's choice of pictures.
template <engine::Object& (*Make)(engine::Game&, const Piece&, const MapArt&)>
engine::Object* drawn(MapContext& c, const engine::TiledObject& o) {
  return &Make(c.game, piece(c, o), c.art);
}

// For prefabs with a size of their own: the width and height drawn in the map have no effect.
template <engine::Object& (*Make)(engine::Game&, engine::Vec2)>
engine::Object* prop(MapContext& c, const engine::TiledObject& o) {
  return &Make(c.game, c.map.centreOf(o));
}

// Sets a behaviour's field from a number property, when the object has it.
template <class B>
void numberField(engine::Object& made, const engine::TiledObject& o, const char* property, float B::*field) {
  // Without the property the field keeps the value the prefab gave it.
  if (const engine::TiledProperty* p = o.property(property))
    if (B* b = made.get<B>()) b->*field = static_cast<float>(p->asNumber());
}

// Sets object references of `made`'s behaviour B once the whole map is built.
template <class B>
void refersLater(MapContext& c, engine::Object& made, const engine::TiledObject& o,
                 std::initializer_list<std::pair<const char*, engine::ObjectRef B::*>> fields) {
  // Copied because an initializer list's array does not outlive the call, while the queued
  // function runs after it.
  std::vector<std::pair<const char*, engine::ObjectRef B::*>> list(fields);
  // The built object is held by reference handle, since it may be gone by the time this runs. The
  // map object is captured by plain reference and has to outlive the queue.
  c.afterBuild.push_back([ref = made.ref(), &o, list](MapContext& ctx) {
    engine::Object* obj = ref.get();
    B* b = obj ? obj->get<B>() : nullptr;
    if (!b) return;
    // A property that is absent or names no built object leaves the field an empty reference,
    // replacing whatever it held.
    for (auto [property, field] : list) b->*field = ctx.referenced(o, property);
  });
}

engine::Object* flyingBird(MapContext& c, const engine::TiledObject& o) {
  engine::Object& bird = props::makeFlyingBird(c.game, c.map.centreOf(o));
  refersLater<birdfly>(c, bird, o, {{"flag", &birdfly::flag}});
  return &bird;
}

engine::Object* walkingPig(MapContext& c, const engine::TiledObject& o) {
  const engine::TiledProperty* check = o.property("check");
  // A pig without the "check" property is built with false.
  engine::Object& p = props::makePig(c.game, c.map.centreOf(o), check && check->asBool());
  refersLater<pig>(c, p, o, {{"flag", &pig::flag}, {"flag2", &pig::flag2}});
  return &p;
}

engine::Object* fog(MapContext& c, const engine::TiledObject& o) {
  engine::Object& f = props::makeFog(c.game, c.map.centreOf(o));
  // A number depends on no other object, so it is set at once instead of through afterBuild.
  numberField(f, o, "Napravlenie", &tuman::Napravlenie);
  return &f;
}

engine::Object* windmill(MapContext& c, const engine::TiledObject& o) {
  engine::Object& rotor = props::makeWindmill(c.game, c.map.centreOf(o));
  numberField(rotor, o, "speed", &melnica::speed);
  return &rotor;
}

engine::Object* leaf(MapContext& c, const engine::TiledObject& o) {
  return &props::makeLeaf(c.game, c.map.centreOf(o), sizeOf(c, o), assetPathOfMapFile(o.string("art", "")));
}

engine::Object* flag(MapContext& c, const engine::TiledObject& o) {
  engine::Vec2 size = sizeOf(c, o);
  // A flag may be placed as a point, with no size. Both sides must be positive for the drawn size
  // to count: 2 by 0 gets the default as well.
  return &props::makeFlag(c.game, c.map.centreOf(o), size.x > 0 && size.y > 0 ? size : tuning::kTurnFlagSize);
}

}  // namespace

const std::map<std::string, MapObjectBuilder>& mapObjectClasses() {
  // Built on the first call and shared afterwards; the map never changes, so references to it stay
  // valid.
  static const std::map<std::string, MapObjectBuilder> classes = {
      // The ground and its markers.
      {"platform", drawn<makePlatform>},
      {"water", drawn<makeWater>},
      {"nojump", made<makeNoJump>},
      {"box", made<makeBox>},
      {"enemy", drawn<makeHazard>},
      {"JumperBasic", made<makeJumper>},
      {"star", [](MapContext& c, const engine::TiledObject& o) { return &makeStar(c.game, c.map.centreOf(o)); }},
      {tags::kJumpPointLeft,
       [](MapContext& c, const engine::TiledObject& o) {
         return &makeJumpPoint(c.game, piece(c, o), tags::kJumpPointLeft);
       }},
      {tags::kJumpPointRight,
       [](MapContext& c, const engine::TiledObject& o) {
         return &makeJumpPoint(c.game, piece(c, o), tags::kJumpPointRight);
       }},
      // The fight.
      {"portal",
       [](MapContext& c, const engine::TiledObject& o) {
         std::string name = o.name.empty() ? "portal" : o.name;
         // The chosen name is also the key in c.portals, where a later portal of the same name
         // replaces the earlier entry.
         engine::Object& p = makePortal(c.game, name.c_str(), c.map.centreOf(o));
         c.portals[name] = p.ref();
         return &p;
       }},
      {"spawn",
       [](MapContext& c, const engine::TiledObject& o) {
         // Arming the hero reads the control buttons and camera from the context, so both must be
         // set before this builder runs.
         c.hero = buildArmedHero(c, c.map.centreOf(o));
         return c.hero.get();
       }},
      {"bot",
       [](MapContext& c, const engine::TiledObject& o) -> engine::Object* {
         c.bots.push_back(&o);  // built last
         // Null means that no object exists yet for this map object.
         return nullptr;
       }},
      // The intro's race along the piece's bottom edge: from its right end
      // to the finish flag at its left end.
      {"intro",
       [](MapContext& c, const engine::TiledObject& o) {
         Piece p = piece(c, o);
         // A piece centred at (10, 4), 6 wide and 2 high, has its ground at 4 - 1 = 3: the run
         // goes from (13, 3) to (7, 3).
         const float ground = p.centre.y - p.size.y / 2;
         return &buildRunToFlag(c.game, {p.centre.x + p.size.x / 2, ground}, {p.centre.x - p.size.x / 2, ground},
                                c.camera);
       }},
      // Props that burst when shot.
      {"bird2", prop<props::makeBird>},
      {"birdfly", flyingBird},
      {"pig", walkingPig},
      {"sunduck", prop<props::makeChest>},
      // Props that blow up or splash.
      {"bochka", prop<props::makeBarrel>},
      {"Jumper", prop<props::makeDuck>},
      {"bigball", prop<props::makeBall>},
      {"ring", prop<props::makeRing>},  // tagged "active": a Jumper collects it
      // Scenery that moves by itself.
      {"sun",
       [](MapContext& c, const engine::TiledObject& o) { return &props::makeSun(c.game, c.map.centreOf(o), c.camera); }},
      {"tuman", fog},
      {"listok", leaf},
      {"melnica", windmill},
      {"wheell", prop<props::makeWheel>},
      // Markers the props move to.
      {tags::kFlag, flag},
      {"marker", prop<props::makeMarker>},
  };
  return classes;
}

const std::vector<std::string>& mapObjectClassNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    // Taken from the table itself, so a class added there is listed here too. The map's order is
    // by character code, which puts "Jumper" before "bigball".
    for (const auto& [name, builder] : mapObjectClasses()) out.push_back(name);
    return out;
  }();
  return names;
}

}  // namespace zubly
