#pragma once
// The game's sounds, all synthesised at start-up. Clip names in the library:
//
//   click         soft UI click (every button, the wardrobe, the lucky spin)
//   damage        a fighter is hurt ("oof")
//   dead          a fighter dies (sad falling slide)
//   splash        a fighter or a ball falls into water
//   starsound     star taken: invincibility starts (sparkly jingle)
//   endstarsound  invincibility is over (the jingle fading downwards)
//   winer         battle won (fanfare)
//   lose          battle lost (falling "wah wah" phrase)
//   gun1boom      gun 1 shot (short punchy blaster)
//   gun3boom      gun 3 shell launch (deep thump)
//   gun4boom      gun 4 fire-shell launch (whoosh and roar)
//   gun5boom1     gun 5 shot, first of its two (laser zap)
//   gun5boom2     gun 5 shot, second of its two (crunchier zap)
//   swing         the hero's blade (gun 7) whooshing round
//   botswing      a bot's spinning blade
//   blast1..5     a blast fragment's burst: five fat explosions
//   kick          a shot bonks a floating prop
//   kolo          a floating ring is collected (bell chime)
//   coin          coins paid (chest, banking)
//   spin          one tick of the lucky wheel
//   music         the looping menu and battle track (about 29 s)
#include <array>
#include <vector>

#include "platform/audio/clip_library.h"
#include "platform/audio/sequencer.h"

namespace zubly {

inline constexpr std::array<const char*, 24> kGameSounds = {
    "click",    "damage",   "dead",     "splash",    "starsound", "endstarsound", "winer",    "lose",
    "gun1boom", "gun3boom", "gun4boom", "gun5boom1", "gun5boom2", "swing",        "botswing", "blast1",
    "blast2",   "blast3",   "blast4",   "blast5",    "kick",      "kolo",         "coin",     "spin"};
inline constexpr const char* kMusic = "music";

// Puts every sound above (and the music) into the library, each synthesised
// on first use or ahead of it (ClipPrerenderer).
void addGameSounds(engine::ClipLibrary& clips);
// The order to make them ahead of use: the music (the menu starts it), then
// the sounds as listed.
std::vector<engine::ClipPtr> renderAheadOrder(const engine::ClipLibrary& clips);
// The music as sequenced notes.
engine::Song gameMusic();

}  // namespace zubly
