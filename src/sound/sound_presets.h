#pragma once
// Definitions of the game's sound effects, one function per clip; the names
// are listed in sound_bank.h.
#include "platform/audio/synth.h"

namespace zubly::presets {

engine::SoundDef click();
engine::SoundDef damage();
engine::SoundDef dead();
engine::SoundDef splash();
engine::SoundDef starSound();
engine::SoundDef endStarSound();
engine::SoundDef win();
engine::SoundDef lose();

engine::SoundDef gun1Boom();
engine::SoundDef gun3Boom();
engine::SoundDef gun4Boom();
engine::SoundDef gun5Boom1();
engine::SoundDef gun5Boom2();
engine::SoundDef swing();
engine::SoundDef botSwing();
// variant 1..5
engine::SoundDef blast(int variant);
engine::SoundDef kick();
engine::SoundDef kolo();
engine::SoundDef coin();
engine::SoundDef spin();

}  // namespace zubly::presets
