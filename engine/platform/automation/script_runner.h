#pragma once
// Runs an automation script alongside the game, before each logic frame.
// Commands run in order until one waits (game time, so a headless run is
// as fast as the CPU allows and repeats exactly for a given seed). Waits
// count every frame run, also while the scene is held under an ad, so a
// script can wait out a video. Nothing runs while the game is paused. A command that cannot be carried out ends
// the run with a message naming the script line.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/automation/script.h"
#include "platform/main_loop.h"

namespace engine {

class Game;
class KeyRouter;
class PointerRouter;

struct ScriptRunnerDef {
  std::string scriptName;  // shown in messages
  PointerRouter* pointers = nullptr;
  KeyRouter* keys = nullptr;  // for "key"; without it "key" fails
  // Draws the game into a PNG file; without it "screenshot" fails.
  std::function<bool(Game&, const std::string&)> screenshot;
  bool endWhenDone = false;  // headless: the run ends with the script
};

class ScriptRunner : public FrameHook {
 public:
  ScriptRunner(Script script, ScriptRunnerDef def);
  bool beforeFrame(Game& game) override;

  bool failed() const { return failed_; }
  // The failure message ("script FILE line N: ..."), empty when none.
  const std::string& error() const { return error_; }
  bool finished() const { return next_ >= script_.commands.size() && !waitUntil_; }

 private:
  enum class Step { Next, Wait, Stop };
  Step run(Game& game, const ScriptCommand& c);
  Step fail(const ScriptCommand& c, const std::string& message);
  Step pressNamed(Game& game, const ScriptCommand& c);
  Step releaseNamed(Game& game, const ScriptCommand& c);
  Step waitFor(Game& game, double seconds);
  int pointerFor(const std::string& name);

  Script script_;
  ScriptRunnerDef def_;
  size_t next_ = 0;
  std::optional<double> waitUntil_;        // game time the current wait ends
  std::optional<ScriptCommand> holding_;   // hold whose release follows the wait
  std::map<std::string, int> pointerIds_;  // one pointer per object name
  std::set<std::string> held_;             // names pressed and not yet released
  bool failed_ = false;
  bool stopped_ = false;
  std::string error_;
};

}  // namespace engine
