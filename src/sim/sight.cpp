#include "sim/sight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/game.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "state/loadout.h"
#include "state/vocabulary.h"

namespace zubly::sim {

namespace {

constexpr float kHandReach = 0.6f;                               // m: a gun this close to the hero is in its hand
constexpr std::string_view kPortalArt = "art/arena/portal.svg";  // a portal's picture

// Something is seen when it or one of its children draws a picture.
bool drawn(const engine::Object& o) {
  if (o.get<engine::Sprite>()) return true;
  for (const engine::Object* c : o.children())
    if (c->shown() && drawn(*c)) return true;
  return false;
}

const engine::Object& rootOf(const engine::Object& o) {
  const engine::Object* r = &o;
  while (r->parent()) r = r->parent();
  return *r;
}

bool inView(const Box& view, engine::Vec2 p) {
  return std::abs(p.x - view.centre.x) <= view.half.x && std::abs(p.y - view.centre.y) <= view.half.y;
}

// Only the part inside the view is seen: an edge beyond it is unknown.
Box clipped(const Box& b, const Box& view) {
  float l = std::max(b.left(), view.left()), r = std::min(b.right(), view.right());
  float d = std::max(b.bottom(), view.bottom()), u = std::min(b.top(), view.top());
  return {{(l + r) / 2, (d + u) / 2}, {(r - l) / 2, (u - d) / 2}};
}

std::optional<Box> viewOf(const engine::Game& game, float aspect) {
  const engine::Object* cam = game.findWithTag(tags::kMainCamera);
  const engine::Camera* c = cam ? cam->get<engine::Camera>() : nullptr;
  if (!c) return std::nullopt;
  return Box{cam->position().xy(), {c->halfHeight() * aspect, c->halfHeight()}};
}

// A solid, switched-on box that is drawn: ground, or a hazard by its tag.
void addSolidBox(Sight& s, const engine::Object& o) {
  const auto* box = o.get<engine::BoxCollider>();
  if (!box || box->isTrigger() || !box->enabled() || !drawn(o)) return;
  Box b{o.position().xy(), box->size() * 0.5f};
  if (!b.overlaps(s.view)) return;
  b = clipped(b, s.view);
  bool hazard = o.hasTag(tags::kWater) || o.hasTag(tags::kEnemy);
  (hazard ? s.hazards : s.ground).push_back(b);
}

void addShot(Sight& s, const std::string& name, engine::Vec2 at) {
  int gun = gunNumberOf(name.substr(3));  // after "bot"
  int dir = name.find("Left") != std::string::npos ? -1 : 1;
  s.botShots.push_back({at, dir, gun == 1 || gun == 5});
}

void classify(Sight& s, const engine::Object& o) {
  const std::string& name = o.name();
  const engine::Vec2 at = o.position().xy();
  if (o.hasTag(tags::kBot)) {
    if (!inView(s.view, at)) return;
    const auto* a = o.get<engine::Animator>();
    s.bots.push_back({at, a && a->getInteger(anim::kAnim) == anim::kDead});
  } else if (name.ends_with("portal(Clone)")) {
    if (inView(s.view, at)) s.pickups.push_back({at, gunNumberOf(name)});
  } else if (const auto* sprite = o.get<engine::Sprite>(); sprite && std::string_view(sprite->image) == kPortalArt) {
    if (inView(s.view, at)) s.portals.push_back(at);
  } else if (name.starts_with("bot") && name.find("bullet") != std::string::npos && name.ends_with("(Clone)")) {
    if (inView(s.view, at)) addShot(s, name, at);
  } else {
    addSolidBox(s, o);
  }
}

// A carried gun's name has four letters ("gun1"): the length rules out most
// objects before any name is compared.
bool carriedGun(const engine::Object& o) { return o.name().size() == 4 && gunNumberOf(o.name()); }

// Whether classify can ever see `o` as something: its name, tag, picture
// and components are set when it is made.
bool seeable(const engine::Object& o) {
  if (o.hasTag(tags::kBot)) return true;
  if (const auto* sprite = o.get<engine::Sprite>(); sprite && std::string_view(sprite->image) == kPortalArt)
    return true;
  const std::string& name = o.name();
  if (name.ends_with("portal(Clone)") || (name.starts_with("bot") && name.ends_with("(Clone)"))) return true;
  const auto* box = o.get<engine::BoxCollider>();
  return box && !box->isTrigger();
}

// The gun drawn in the hero's hand: the nearest shown gun that no bot holds.
template <class Objects>
int gunInHand(const Objects& objects, engine::Vec2 hero) {
  int gun = 0;
  float best = kHandReach;
  for (const engine::Object* o : objects) {
    if (!carriedGun(*o) || !o->shown() || o->removed()) continue;
    int n = gunNumberOf(o->name());
    if (rootOf(*o).hasTag(tags::kBot)) continue;
    float d = (o->position().xy() - hero).length();
    if (d < best) best = d, gun = n;
  }
  return gun;
}

template <class Objects>
Sight lookAt(const engine::Game& game, const SightDef& def, const Objects& seeable, const Objects& guns) {
  Sight s;
  std::optional<Box> view = viewOf(game, def.aspect);
  if (!view) return s;
  s.view = *view;
  if (const engine::Object* h = game.findWithTag(tags::kHero); h && inView(s.view, h->position().xy())) {
    s.heroShown = true;
    s.hero = h->position().xy();
    s.heroFacingRight = h->mirroredX();
    s.heroGun = gunInHand(guns, s.hero);
  }
  s.fireButtonShown = game.findShownByName("firebtn") != nullptr;
  for (const engine::Object* o : seeable)
    if (o->shown() && !o->removed()) classify(s, *o);
  return s;
}

}  // namespace

int gunNumberOf(const std::string& name) {
  // The guns' names as views, measured once rather than at every compare.
  static constexpr auto kNames = [] {
    std::array<std::string_view, loadout::kGuns.size()> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = loadout::kGuns[i].name;
    return names;
  }();
  // Most names asked about are no gun's: the first letter turns them away
  // before any compare of the whole name.
  const std::string_view n(name);
  for (size_t i = 0; i < kNames.size(); ++i) {
    const std::string_view k = kNames[i];
    if (!k.empty() && (n.empty() || n[0] != k[0])) continue;
    if (n.starts_with(k)) return loadout::kGuns[i].number;
  }
  return 0;
}

Sight look(const engine::Game& game, const SightDef& def) { return lookAt(game, def, game.objects(), game.objects()); }

Sight SightKeeper::look(const engine::Game& game, const SightDef& def) {
  if (!listed_ || game.objectSerial() != serial_ || game.objects().size() != count_) list(game);
  return lookAt(game, def, seeable_, guns_);
}

void SightKeeper::list(const engine::Game& game) {
  seeable_.clear();
  guns_.clear();
  for (const engine::Object* o : game.objects()) {
    if (seeable(*o)) seeable_.push_back(o);
    if (carriedGun(*o)) guns_.push_back(o);
  }
  serial_ = game.objectSerial();
  count_ = game.objects().size();
  listed_ = true;
}

}  // namespace zubly::sim
