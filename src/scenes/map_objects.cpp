#include "scenes/map_objects.h"

#include "platform/game.h"
#include "scenes/armed_hero.h"
#include "scenes/prefabs/arena_prefabs.h"
#include "scenes/prefabs/battle_intro.h"
#include "scenes/prefabs/portal_prefab.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {

Piece piece(const MapContext& c, const engine::TiledObject& o) {
  return {c.map.centreOf(o),
          {static_cast<float>(c.map.toWorldLength(o.width)), static_cast<float>(c.map.toWorldLength(o.height))},
          o.name,
          o.string("art", "wide")};
}

template <engine::Object& (*Make)(engine::Game&, const Piece&)>
void made(MapContext& c, const engine::TiledObject& o) {
  Make(c.game, piece(c, o));
}

}  // namespace

const std::map<std::string, MapObjectBuilder>& mapObjectClasses() {
  static const std::map<std::string, MapObjectBuilder> classes = {
      {"platform", made<makePlatform>},
      {"water", made<makeWater>},
      {"nojump", made<makeNoJump>},
      {"box", made<makeBox>},
      {"enemy", made<makeHazard>},
      {"JumperBasic", made<makeJumper>},
      {"star", [](MapContext& c, const engine::TiledObject& o) { makeStar(c.game, c.map.centreOf(o)); }},
      {tags::kJumpPointLeft,
       [](MapContext& c, const engine::TiledObject& o) { makeJumpPoint(c.game, piece(c, o), tags::kJumpPointLeft); }},
      {tags::kJumpPointRight,
       [](MapContext& c, const engine::TiledObject& o) { makeJumpPoint(c.game, piece(c, o), tags::kJumpPointRight); }},
      {"portal",
       [](MapContext& c, const engine::TiledObject& o) {
         std::string name = o.name.empty() ? "portal" : o.name;
         c.portals[name] = makePortal(c.game, name.c_str(), c.map.centreOf(o)).ref();
       }},
      {"spawn", [](MapContext& c, const engine::TiledObject& o) { c.hero = buildArmedHero(c, c.map.centreOf(o)); }},
      {"bot", [](MapContext& c, const engine::TiledObject& o) { c.bots.push_back(&o); }},  // built last
      // The intro's race along the piece's bottom edge: from its right end
      // to the finish flag at its left end.
      {"intro",
       [](MapContext& c, const engine::TiledObject& o) {
         Piece p = piece(c, o);
         const float ground = p.centre.y - p.size.y / 2;
         buildRunToFlag(c.game, {p.centre.x + p.size.x / 2, ground}, {p.centre.x - p.size.x / 2, ground}, c.camera);
       }},
  };
  return classes;
}

}  // namespace zubly
