/*
 * Registers the game's clips under their names as deferred sounds, and lists them in the order to
 * render them ahead of use. The names added here must match those in kGameSounds, because
 * renderAheadOrder fetches each clip by name from a library that addGameSounds has already filled.
 */
#include "sound/sound_bank.h"

#include <memory>

#include "platform/audio/song_stream.h"
#include "platform/audio/synth.h"
#include "sound/sound_presets.h"

namespace zubly {

namespace {

void add(engine::ClipLibrary& clips, const char* name, const engine::SoundDef& def) {
  clips.add(engine::deferredSound(name, def));
}

}  // namespace

void addGameSounds(engine::ClipLibrary& clips) {
  add(clips, "click", presets::click());
  add(clips, "damage", presets::damage());
  add(clips, "dead", presets::dead());
  add(clips, "splash", presets::splash());
  add(clips, "starsound", presets::starSound());
  add(clips, "endstarsound", presets::endStarSound());
  add(clips, "winer", presets::win());
  add(clips, "lose", presets::lose());
  add(clips, "gun1boom", presets::gun1Boom());
  add(clips, "gun3boom", presets::gun3Boom());
  add(clips, "gun4boom", presets::gun4Boom());
  add(clips, "gun5boom1", presets::gun5Boom1());
  add(clips, "gun5boom2", presets::gun5Boom2());
  add(clips, "swing", presets::swing());
  add(clips, "botswing", presets::botSwing());
  // Gives blast1 to blast5 the variants 1 to 5; the built name lives only until this add returns.
  for (int i = 1; i <= 5; ++i) add(clips, ("blast" + std::to_string(i)).c_str(), presets::blast(i));
  add(clips, "kick", presets::kick());
  add(clips, "kolo", presets::kolo());
  add(clips, "coin", presets::coin());
  add(clips, "spin", presets::spin());
  clips.add(engine::deferredSong(kMusic, gameMusic()));
}

// kMusic is not in kGameSounds, so it goes in first by itself: 25 entries in all.
std::vector<engine::ClipPtr> renderAheadOrder(const engine::ClipLibrary& clips) {
  std::vector<engine::ClipPtr> order{clips.get(kMusic)};
  for (const char* name : kGameSounds) order.push_back(clips.get(name));
  return order;
}

}  // namespace zubly
