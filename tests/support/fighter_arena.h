#pragma once
// What the hero's and the bots' test arenas share: touching the fighter with
// a tagged box for one physics step, and reading its body, animation, colour
// and the clips it played. An arena derives from FighterArena<Itself> and
// gives `arenaGame()`, `fighterObject()`, `touchLayer()` (a layer that meets
// the fighter) and `recordedAudio()`.
#include <string>

#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "support/recording_audio.h"

namespace zubly::test {

template <class Arena>
class FighterArena {
 public:
  // A static box with `tag` and `name` just touching the fighter's right side.
  engine::Object& touch(const std::string& tag, bool trigger, const std::string& name = "thing") {
    engine::Object& o = self().arenaGame().create(name);
    o.setTag(tag);
    engine::Vec3 p = self().fighterObject().position();
    o.setPosition({p.x + 0.3f, p.y, -1});
    engine::ColliderDef def;
    def.trigger = trigger;
    def.layer = self().touchLayer();
    o.add<engine::BoxCollider>(engine::Vec2{0.2f, 0.2f}, def);
    return o;
  }
  // Touches once (one physics step), then takes the thing away.
  void hit(const std::string& tag, bool trigger, const std::string& name = "thing") {
    engine::Object& o = touch(tag, trigger, name);
    self().arenaGame().physicsStep();
    o.setActive(false);
    self().arenaGame().destroy(o);
  }

  engine::Body& body() { return *self().fighterObject().template get<engine::Body>(); }
  int animValue() { return self().fighterObject().template get<engine::Animator>()->getInteger("Anim"); }
  engine::Color material() { return self().fighterObject().template get<engine::Sprite>()->color; }
  int playedCount(const std::string& clip) { return self().recordedAudio().count(clip); }

 private:
  Arena& self() { return static_cast<Arena&>(*this); }
};

}  // namespace zubly::test
