#pragma once
// The small steps that the hero and the bots take alike: pushes, animation,
// colour, sounds, and carrying their guns and hats. Each takes the
// component it works on and does nothing when there is none.
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "state/loadout.h"

namespace engine {
class Animator;
class AudioSource;
class Body;
class Object;
class Random;
class Sprite;
}  // namespace engine

namespace zubly::fighter {

// Stops the body, then an instantaneous push of `impulse` N·s along its up.
void knockUp(engine::Body* rb, float impulse);
void setAnim(engine::Animator* anim, int value);
void setColor(engine::Sprite* sprite, engine::Color c);
// Sets the source's clip, then plays it; no clip plays nothing.
void playClip(engine::AudioSource* audio, const engine::ClipPtr& clip);
// An opaque random colour: red, green and blue drawn in that order, each
// from `min` to `max`.
engine::Color randomTint(engine::Random& rnd, float min, float max);

using Refs = std::span<const engine::ObjectRef>;

// Puts one carried object at its place beside a fighter standing at `at`.
void placeCarried(engine::Object& o, const loadout::CarryOffset& offset, engine::Vec3 at, bool right);
// Moves every shown gun and hat to its place for the facing (a hidden one is
// placed when it is shown, by the same call right after showOnly).
// With `mirror` each also takes the fighter's mirroring (y rotation) and
// keeps its other angles: for carried objects that are not the fighter's
// children.
void carryLoadout(Refs guns, Refs hats, engine::Vec3 at, bool right, bool mirror);
// Shows the object at `index` and hides the others.
void showOnly(Refs refs, int index);
void hideAll(Refs refs);

}  // namespace zubly::fighter
