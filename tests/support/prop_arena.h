#pragma once
// The map props' test ground: the game's physics on a flat ground whose top
// is y = 0, a data folder for the coin file, a recording audio back end,
// and the clips the props play. Props are made by their real prefabs.
#include <memory>
#include <string>

#include "platform/game.h"
#include "scenes/prefabs/tuning.h"
#include "support/recording_audio.h"
#include "support/temp_folder.h"

namespace zubly::test {

class PropArena {
 public:
  PropArena();

  void frames(int n) { game->frames(n); }
  void seconds(double s) { game->frames(static_cast<int>(s * 60 + 0.5)); }
  // An object carrying `tag`, as the touching side of a contact.
  engine::Object& toucher(const std::string& tag);
  // Copies of the template `name` that are made and not yet removed.
  int copies(const std::string& name) const;
  // The coin file's balance; -1 when it holds none.
  int coins() const;

  TempFolder folder{"zubly-props"};
  RecordingAudio* audio = nullptr;
  std::unique_ptr<engine::Game> game;
  tuning::LayerSet layers;
};

}  // namespace zubly::test
