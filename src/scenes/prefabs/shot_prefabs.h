#pragma once
// Templates of everything a gun spawns: straight shots, shells, blast
// fragments, muzzle flashes, and the water splash.
//
// Who can be hurt by whose shots is set here, by tag and physics layer:
// - The hero's shots fly on the "heroShots" layer, which meets the bots and
//   the ground but never the hero; the bots' shots on "botShots", which meets
//   the hero and the ground but never a bot. So no fighter is ever hurt by
//   its own shots or their fragments, and bots do not shoot each other.
// - Guns 3, 4, 5 and 7 carry the tag of their number on both sides; gun 1's
//   shot carries "bulletforenemy" for the hero (it hurts bots and props, not
//   the hero) and "bullet" for the bots. The fragments of a shell carry the
//   shell's tag. With the damage tables of the fighters this gives each gun
//   its feel: the pistol's quick 9, the grenade's 8 per piece of a
//   three-piece burst, the bomb's 6 twice over, the blaster's heavy 17, the
//   blade's 15 (hero) or 9 (bots) on every touch.
// - Straight shots are triggers (they pass platforms and are removed by the
//   gun after a fixed time); shells and fragments are solid (they arc, bounce
//   and burst on what they hit).
#include "platform/object_template.h"
#include "state/loadout.h"

namespace engine {
class Game;
}

namespace zubly {

enum class Side { Hero, Bot };

using GunTemplates = loadout::ShotTemplates;

// Templates for gun 1, 3, 4 or 5 of a side.
GunTemplates gunTemplates(engine::Game& game, Side side, int gun);
// One particle of the water splash (silent fragments in water blue).
engine::ObjectTemplate waterSplash(engine::Game& game);
// A blast fragment on physics layer `layer` carrying `tag`, with its own
// burst sound when `sound`: it leaps out of a burst and fades after a while.
engine::ObjectTemplate blastFragment(engine::Game& game, int layer, const char* tag, bool sound);
// The shot tag of a side's gun.
const char* shotTag(Side side, int gun);

}  // namespace zubly
