/*
 * Sets up a game with a temporary data folder, recorded audio, silent clips and the flat battle
 * ground, and answers questions about what props left behind in the object list and the coin file.
 */
#include "support/prop_arena.h"

#include "platform/services/desktop_services.h"
#include "state/save_files.h"
#include "support/battle_ground.h"
#include "support/clips.h"

namespace zubly::test {

PropArena::PropArena() {
  engine::Services services;
  services.dataFolder = std::make_shared<engine::FixedDataFolder>(folder.path());
  auto recording = std::make_unique<RecordingAudio>();
  // Taken before the move into the game, which leaves `recording` empty.
  audio = recording.get();
  game = std::make_unique<engine::Game>(services, 4, std::move(recording));
  game->log().setEcho(false);
  for (const char* clip : {"kick", "kolo", "splash", "blast1", "blast2", "blast3", "blast4", "blast5"})
    game->clips().add(makeClip(clip));
  layers = buildBattleGround(*game);
}

engine::Object& PropArena::toucher(const std::string& tag) {
  engine::Object& o = game->create("toucher");
  o.setTag(tag);
  return o;
}

int PropArena::copies(const std::string& name) const {
  int n = 0;
  // A template `coin` is counted through objects named `coin(Clone)`.
  for (const engine::Object* o : game->objects()) n += !o->removed() && o->name() == name + "(Clone)";
  return n;
}

int PropArena::coins() const { return SaveFiles(folder.path()).readIntOr(files::kCoins, -1); }

}  // namespace zubly::test
