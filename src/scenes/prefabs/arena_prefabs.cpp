#include "scenes/prefabs/arena_prefabs.h"

#include <cmath>
#include <vector>

#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/tuning.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {

// Pictures one piece is drawn with at most: a very long or very thin piece
// gets fewer, wider copies instead of one object per tile.
constexpr float kMaxArtCopies = 32;

// How many copies of a picture about `each` wide cover `length`: 1 to
// kMaxArtCopies (computed in float, so no size overflows an int).
int copiesOver(float length, float each) {
  float n = std::round(length / each);
  return n >= 1 ? static_cast<int>(std::min(n, kMaxArtCopies)) : 1;  // NaN: 1
}

// Covers a long piece with copies of one picture, each about `tile` wide,
// laid edge to edge: each copy is drawn at exactly its share of the length
// with its edges on whole pixels, so a pattern that repeats across the
// picture's width (the water's wave) runs on unbroken from copy to copy.
void tile(engine::Game& game, engine::Object& parent, const std::string& image, engine::Vec2 size, float tile,
          float depth) {
  int n = copiesOver(size.x, tile);
  float w = size.x / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    engine::Object& t = game.create(parent.name() + "art", &parent);
    t.setLocalPosition({-size.x / 2 + w * (static_cast<float>(i) + 0.5f), 0, depth - parent.position().z});
    t.add<engine::Sprite>(image, engine::Vec2{w, size.y}).snapEdges = true;
  }
}

// A platform drawn as one slab: a rounded end, as many middle pieces as fit,
// and the end again turned half round, laid edge to edge like tile()'s
// copies. `size` is the drawn size.
void slab(engine::Game& game, engine::Object& parent, engine::Vec2 size, float depth, const MapArt& art) {
  const float end = std::min(size.y, size.x / 2);  // the end art is square
  const float middle = size.x - 2 * end;
  int n = middle > 0 ? copiesOver(middle, 2 * size.y) : 0;
  float w = n ? middle / static_cast<float>(n) : 0;
  auto piece = [&](const std::string& image, float x, float width, bool turned) {
    engine::Object& t = game.create(parent.name() + "art", &parent);
    t.setLocalPosition({x, 0, depth - parent.position().z});
    if (turned) t.setRotation({0, 180, 0});
    t.add<engine::Sprite>(image, engine::Vec2{width, size.y}).snapEdges = true;
  };
  piece(art.platformEnd, -size.x / 2 + end / 2, end, false);
  for (int i = 0; i < n; ++i) piece(art.platformMid, -size.x / 2 + end + w * (static_cast<float>(i) + 0.5f), w, false);
  piece(art.platformEnd, size.x / 2 - end / 2, end, true);
}

engine::Object& placed(engine::Game& game, const std::string& name, const char* tag, engine::Vec2 at, float z = 0) {
  engine::Object& o = game.create(name);
  if (tag) o.setTag(tag);
  o.setPosition({at.x, at.y, z});
  return o;
}

engine::ColliderDef solidOn(int layer, float friction = tuning::kGroundFriction) {
  engine::ColliderDef d;
  d.layer = layer;
  d.friction = friction;
  return d;
}

std::vector<engine::Vec2> outline(engine::Vec2 size) {
  float hx = size.x / 2, hy = size.y / 2;
  return {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
}

}  // namespace

engine::Object& makePlatform(engine::Game& game, const Piece& p, const MapArt& art) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = placed(game, p.name.empty() ? "platform" : p.name, nullptr, p.centre);
  o.add<engine::BoxCollider>(p.size, solidOn(layers.ground));
  if (p.art == "small")
    tile(game, o, art.platformSmall, {p.size.x, p.size.y * tuning::kPlatformArtThickness},
         p.size.y * tuning::kSmallTileWidth, tuning::kPlatformDepth);
  else if (p.art != "none")
    slab(game, o, {p.size.x, p.size.y * tuning::kPlatformArtThickness}, tuning::kPlatformDepth, art);
  return o;
}

engine::Object& makeWater(engine::Game& game, const Piece& p, const MapArt& art) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = placed(game, "water", tags::kWater, p.centre);
  o.add<engine::BoxCollider>(p.size, solidOn(layers.ground, tuning::kWaterFriction));
  tile(game, o, art.water, p.size, p.size.y * tuning::kWaterTileWidth, tuning::kWaterDepth);
  return o;
}

engine::Object& makeNoJump(engine::Game& game, const Piece& p) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = placed(game, "nojump", tags::kNoJump, p.centre);
  o.add<engine::BoxCollider>(p.size, solidOn(layers.ground));
  // The outline the camera sees: it stays on while the box is off, so the
  // camera can tell when the piece leaves its area.
  engine::ColliderDef seen;
  seen.trigger = true;
  seen.layer = layers.cameraArea;
  o.add<engine::PolygonCollider>(outline(p.size), seen);
  return o;
}

engine::Object& makeStar(engine::Game& game, engine::Vec2 at) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = placed(game, "star", tags::kStar, at, tuning::kPropDepth);
  o.add<engine::CircleCollider>(tuning::kStarRadius, solidOn(layers.props));
  o.add<engine::Sprite>("art/arena/star.svg", engine::Vec2{tuning::kStarRadius * tuning::kStarArtScale,
                                                           tuning::kStarRadius * tuning::kStarArtScale});
  return o;
}

engine::Object& makeBox(engine::Game& game, const Piece& p) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = placed(game, "box", tags::kBox, p.centre, tuning::kPropDepth);
  engine::BodyDef body;
  body.mass = tuning::kBoxMass;
  body.fixedRotation = false;
  o.add<engine::Body>(body);
  o.add<engine::BoxCollider>(p.size, solidOn(layers.ground, tuning::kCrateFriction));
  o.add<engine::Sprite>("art/arena/box.svg", p.size);
  return o;
}

engine::Object& makeHazard(engine::Game& game, const Piece& p, const MapArt& art) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = placed(game, p.name.empty() ? "spikes" : p.name, tags::kEnemy, p.centre, tuning::kPropDepth);
  o.add<engine::BoxCollider>(p.size, solidOn(layers.ground));
  o.add<engine::Sprite>(art.hazard, p.size);
  return o;
}

engine::Object& makeJumpPoint(engine::Game& game, const Piece& p, const char* tag) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = placed(game, tag, tag, p.centre);
  engine::ColliderDef d;
  d.trigger = true;
  d.layer = layers.markers;
  o.add<engine::BoxCollider>(p.size, d);
  return o;
}

engine::Object& makeJumper(engine::Game& game, const Piece& p) {
  auto layers = tuning::physicsLayers(game.physics());
  engine::Object& o = placed(game, names::kJumperBasic, nullptr, p.centre, tuning::kPropDepth);
  o.add<engine::BoxCollider>(p.size, solidOn(layers.ground));
  o.add<engine::Sprite>("art/arena/box.svg", p.size).color = tuning::kJumperTint;
  return o;
}

}  // namespace zubly
