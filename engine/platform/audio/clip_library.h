#pragma once
// Every clip the game can play, by name. The game fills it once at start-up
// (its sounds are synthesised, not loaded) and scenes hand clips to
// behaviours from it.
#include <map>
#include <string>

#include "platform/audio/audio_clip.h"

namespace engine {

class ClipLibrary {
 public:
  void add(ClipPtr clip) { clips_[clip->name] = std::move(clip); }
  // The named clip, or null when the game has none of that name.
  ClipPtr get(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
  }
  bool has(const std::string& name) const { return clips_.count(name) != 0; }
  size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, ClipPtr> clips_;
};

}  // namespace engine
