/*
 * Builds the templates from which guns spawn their shots, shells, blast pieces and muzzle flashes.
 * A template is a name and a function that fits out a new copy, so the code inside the lambdas
 * runs when a copy is made, not when the template is. The lambdas capture by value and can outlive
 * the call that built them. gunTemplates() finds the layer and tag for a side, then fills the
 * slots that the gun uses through the helpers for twins and flashes. A shell carries its fragment
 * template along, which is how a burst keeps the layer and tag of the shell.
 */
#include "scenes/prefabs/shot_prefabs.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/props/burst_templates.h"
#include "scenes/prefabs/tuning.h"
#include "state/loadout.h"
#include "state/tuning_list.h"
#include "state/vocabulary.h"
#include "weapons/afterFireBall.h"
#include "weapons/afterfireballnotsound.h"
#include "weapons/bulGun3.h"
#include "weapons/bulGun4.h"
#include "weapons/bullet1.h"
#include "weapons/bullet2.h"

namespace zubly {

// The templates capture this pointer as it is, without copying the text, so the string in the
// loadout row must outlive them.
const char* shotTag(Side side, int gun) {
  const loadout::Gun& row = loadout::gunRow(gun);
  return side == Side::Hero ? row.heroShotTag : row.botShotTag;
}

namespace {

// physicsLayers() names the layers with the same indices on every call, so asking again for each
// gun gives the same numbers.
int shotLayer(engine::Game& game, Side side) {
  auto layers = tuning::physicsLayers(game.physics());
  return side == Side::Hero ? layers.heroShots : layers.botShots;
}

}  // namespace

engine::ObjectTemplate blastFragment(engine::Game& game, int layer, const char* tag, bool sound) {
  // The lambda runs later, so it keeps a pointer to the clip library, which must live as long as
  // the template does.
  engine::ClipLibrary* clips = &game.clips();
  return {"fragment", [layer, tag, sound, clips](engine::Object& o) {
            o.setTag(tag);
            engine::BodyDef body;
            body.mass = tuning::kFragmentMass;
            body.fixedRotation = false;
            o.add<engine::Body>(body);
            engine::ColliderDef d;
            d.layer = layer;
            d.restitution = tuning::kFragmentBounce;
            o.add<engine::CircleCollider>(tuning::kFragmentRadius, d);
            o.add<engine::Sprite>("art/shots/fragment.svg",
                                  engine::Vec2{tuning::fragmentArtSize(), tuning::fragmentArtSize()});
            // The sounding and the silent fragment differ only in this branch: the silent one gets
            // a behaviour of its own and neither an audio source nor clips.
            if (sound) {
              o.add<engine::AudioSource>();
              auto& f = o.add<afterFireBall>();
              f.boom1 = clips->get("blast1");
              f.boom2 = clips->get("blast2");
              f.boom3 = clips->get("blast3");
              f.boom4 = clips->get("blast4");
              f.boom5 = clips->get("blast5");
            } else {
              o.add<afterfireballnotsound>();
            }
            // The removal is booked while the fragment is being built, so its life runs from its
            // creation, whichever behaviour it carries.
            o.game().destroy(o, tuning::kFragmentLife);
          }};
}

namespace {

// Copies are made with no rotation, so a right-hand copy carries its art on
// a child turned half round.
void addArt(engine::Object& o, const char* image, engine::Vec2 size, bool mirrored) {
  if (!mirrored) {
    o.add<engine::Sprite>(image, size);
    return;
  }
  engine::Object& art = o.game().create("art", &o);
  // Half a turn about the vertical axis flips the picture left to right, while the parent with its
  // body and collider stays unturned.
  art.setRotation({0, 180, 0});
  art.add<engine::Sprite>(image, size);
}

// No speed is passed in: the direction of flight is left to `Behaviour`, and `mirrored` changes
// nothing but the art. The box is centred and the same for both sides.
template <class Behaviour>
engine::ObjectTemplate straightShot(int layer, const char* tag, std::string name, bool mirrored, float length) {
  return {name, [=](engine::Object& o) {
            o.setTag(tag);
            engine::BodyDef body;
            body.mass = tuning::kShotMass;
            // Without gravity the shot does not drop on its way. Shells leave this value alone,
            // because they are meant to arc.
            body.gravityScale = 0;
            body.bullet = true;
            o.add<engine::Body>(body);
            engine::ColliderDef d;
            d.trigger = true;
            d.layer = layer;
            o.add<engine::BoxCollider>(engine::Vec2{length, tuning::kShotHeight}, d);
            addArt(o, "art/shots/bullet.svg", {length, tuning::shotArtHeight()}, mirrored);
            o.add<Behaviour>();
          }};
}

// `Shell` must have the fields `speed` and `afterFireBall`. The sign of `speed` is all that tells
// a left shell from a right one, so the art needs no mirroring. The fragment template is copied
// into the lambda and handed to the behaviour of each shell made.
template <class Shell>
engine::ObjectTemplate shell(int layer, const char* tag, std::string name, float speed, const char* image,
                             const char* param, engine::ObjectTemplate fragment) {
  return {name, [=](engine::Object& o) {
            o.setTag(tag);
            engine::BodyDef body;
            body.mass = tuning::kShellMass;
            body.fixedRotation = false;
            body.bullet = true;
            o.add<engine::Body>(body);
            engine::ColliderDef d;
            d.layer = layer;
            d.restitution = tuning::kShellBounce;
            o.add<engine::CircleCollider>(tuning::kShellRadius, d);
            auto& sprite = o.add<engine::Sprite>(image, engine::Vec2{tuning::shellArtSize(), tuning::shellArtSize()});
            // The animator parameter named by `param` chooses the picture: at 0 the shell itself,
            // at anim::kBurst the blast.
            sprite.sequenceParameter = param;
            sprite.sequences[0] = {{image}};
            sprite.sequences[anim::kBurst] = {{"art/shots/blast.svg"}};
            o.add<engine::Animator>();
            auto& s = o.add<Shell>();
            s.speed = speed;
            s.afterFireBall = fragment;
          }};
}

// A gun's left and right straight shots: the same shot, the right one
// mirrored and flying the other way.
void straightTwins(GunTemplates& t, int layer, const char* tag, const std::string& name, float length) {
  t.bulletLeft = straightShot<bullet1>(layer, tag, name + "Left", false, length);
  t.bulletRight = straightShot<bullet2>(layer, tag, name + "Right", true, length);
}

// A gun's left and right shells: the same shell thrown at -speed and +speed.
template <class Shell>
void shellTwins(GunTemplates& t, engine::Game& game, Side side, const char* tag, const std::string& name, float speed,
                const char* image, const char* param) {
  const int layer = shotLayer(game, side);
  // Both shells get the same fragment, built with the layer and tag of the shells, so the pieces
  // can hit only what the shell could.
  auto frag = blastFragment(game, layer, tag, true);
  t.bulletLeft = shell<Shell>(layer, tag, name + "Left", -speed, image, param, frag);
  t.bulletRight = shell<Shell>(layer, tag, name + "Right", speed, image, param, frag);
}

// A flash is only a picture, with no body, collider or timed removal, so whoever spawns it has to
// take it away. The name can be moved out because the lambda does not use it and so does not
// capture it.
engine::ObjectTemplate flash(std::string name, bool mirrored, engine::Vec2 size) {
  return {std::move(name), [=](engine::Object& o) { addArt(o, "art/shots/muzzle_flash.svg", size, mirrored); }};
}

}  // namespace

// Muzzle flashes and straight shots are drawn facing left.
GunTemplates gunTemplates(engine::Game& game, Side side, int gun) {
  int layer = shotLayer(game, side);
  // The loadout row is looked up before the switch, so even a gun number that has no case below
  // goes through gunRow().
  const char* tag = shotTag(side, gun);
  // Slots that a gun does not use keep their default: guns 3 and 5 set no flash, and gun 1 sets
  // only the first.
  GunTemplates t;
  // Bots' copies are told apart from the hero's by name ("bot…(Clone)").
  auto named = [side](const char* name) { return side == Side::Bot ? std::string("bot") + name : std::string(name); };
  switch (gun) {
    case 1:
      // For the hero this gives "gun1bulletLeft" and "gun1bulletRight", for a bot
      // "botgun1bulletLeft" and "botgun1bulletRight".
      straightTwins(t, layer, tag, named("gun1bullet"), tuning::kGun1ShotLength);
      t.fireBall = flash(named("gun1fireBall"), false, tuning::kGun1FlashSize);
      break;
    case 5: straightTwins(t, layer, tag, named("gun5bullet"), tuning::kGun5ShotLength); break;
    case 3:
      shellTwins<bulGun3>(t, game, side, tag, named("gun3bullet"), tuning::kGun3ShellSpeed, "art/shots/shell3.svg",
                          anim::kBoom);
      break;
    case 4:
      shellTwins<bulGun4>(t, game, side, tag, named("gun4bullet"), tuning::kGun4ShellSpeed, "art/shots/shell4.svg",
                          anim::kBomb);
      // The first flash keeps the left-facing art and the second is its mirrored twin for shots to
      // the right.
      t.fireBall = flash(named("gun4fireBall"), false, tuning::kGun4FlashSize);
      t.fireBall2 = flash(named("gun4fireBall2"), true, tuning::kGun4FlashSize);
      break;
    default: break;
  }
  return t;
}

engine::ObjectTemplate waterSplash(engine::Game& game) {
  return props::burstPiece(game, "waterwool", "art/arena/splash.svg", tuning::kSplashArtSize, tuning::kSplashLife);
}

}  // namespace zubly
