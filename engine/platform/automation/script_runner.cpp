/*
 * Steps through the parsed commands with a cursor that moves on before a command runs, so none
 * runs twice. Each frame first settles a pending wait, then runs commands until one asks to wait
 * or stop. A hold is a press, a wait and a remembered release that the end of the wait carries
 * out. Presses and releases share one set of held names, which refuses a second down or an up
 * without a down.
 */
#include "platform/automation/script_runner.h"

#include <cstdio>

#include "platform/automation/scene_dump.h"
#include "platform/frontend/key_router.h"
#include "platform/frontend/pointer_ids.h"
#include "platform/frontend/pointer_router.h"
#include "platform/frontend/text_focus.h"
#include "platform/game.h"
#include "platform/log.h"
#include "platform/ui/widgets.h"

namespace engine {

using Kind = ScriptCommand::Kind;

// Game time is a sum of frame times: allow for its rounding.
constexpr double kTimeSlack = 1e-6;

ScriptRunner::ScriptRunner(Script script, ScriptRunnerDef def) : script_(std::move(script)), def_(std::move(def)) {}

bool ScriptRunner::beforeFrame(Game& game) {
  if (stopped_) return false;
  if (game.paused()) return true;
  if (waitUntil_) {
    // The slack keeps a wait from lasting a frame too long: a wait of 0.1 s begun at 0 ends even
    // if the summed time reads 0.09999999.
    if (game.runTime() + kTimeSlack < *waitUntil_) return true;
    waitUntil_.reset();
    if (holding_) {
      // The result can be dropped: no command runs during the wait, so the name is still in the
      // held set and the release cannot fail.
      releaseNamed(game, *holding_);
      holding_.reset();
    }
  }
  while (next_ < script_.commands.size()) {
    Step s = run(game, script_.commands[next_++]);
    if (s == Step::Stop) stopped_ = true;
    if (s != Step::Next) return !stopped_;
  }
  // Reached only with no wait pending, so a script ending in a wait or hold runs it out first.
  if (def_.endWhenDone) stopped_ = true;
  return !stopped_;
}

ScriptRunner::Step ScriptRunner::fail(const ScriptCommand& c, const std::string& message) {
  error_ = "script " + def_.scriptName + " line " + std::to_string(c.line) + ": " + message;
  std::fprintf(stderr, "zubly: %s\n", error_.c_str());
  failed_ = true;
  return Step::Stop;
}

int ScriptRunner::pointerFor(const std::string& name) {
  // The size is read before the insertion: the first name gets the base id, the second base + 1,
  // and a known name keeps its id.
  auto [it, fresh] = pointerIds_.try_emplace(name, pointer_ids::kScriptBase + static_cast<int>(pointerIds_.size()));
  return it->second;
}

ScriptRunner::Step ScriptRunner::waitFor(Game& game, double seconds) {
  // A zero wait costs no frame; the next command runs at once.
  if (seconds <= 0) return Step::Next;
  waitUntil_ = game.runTime() + seconds;
  return Step::Wait;
}

ScriptRunner::Step ScriptRunner::pressNamed(Game& game, const ScriptCommand& c) {
  Object* target = game.findShownByName(c.text);
  if (!target) return fail(c, "no shown object named " + inQuotes(c.text));
  if (!game.takesInput(*target)) return fail(c, inQuotes(c.text) + " takes no presses while the scene is held");
  // The insert both tests and records the press. It comes after the other checks so that a refused
  // press leaves no name marked as held.
  if (!held_.insert(c.text).second) return fail(c, inQuotes(c.text) + " is already pressed");
  def_.pointers->press(game, pointerFor(c.text), *target);
  return Step::Next;
}

// The up reaches the pressed object wherever it is now; after a scene load
// the game has already let go of the pointer and the up does nothing.
ScriptRunner::Step ScriptRunner::releaseNamed(Game& game, const ScriptCommand& c) {
  if (!held_.erase(c.text)) return fail(c, inQuotes(c.text) + " is not pressed");
  def_.pointers->up(game, pointerFor(c.text));
  return Step::Next;
}

ScriptRunner::Step ScriptRunner::run(Game& game, const ScriptCommand& c) {
  switch (c.kind) {
    case Kind::Wait: return waitFor(game, c.seconds);
    case Kind::Press: return pressNamed(game, c);
    case Kind::Release: return releaseNamed(game, c);
    case Kind::Tap: {
      Step s = pressNamed(game, c);
      return s == Step::Stop ? s : releaseNamed(game, c);
    }
    case Kind::Hold: {
      if (Step s = pressNamed(game, c); s == Step::Stop) return s;
      // Stored before the wait starts, because the cursor has already passed this command when the
      // release falls due.
      holding_ = c;
      if (c.seconds > 0) return waitFor(game, c.seconds);
      holding_.reset();
      return releaseNamed(game, c);
    }
    case Kind::Type: {
      InputField* field = focusedInput(game);
      if (!field) return fail(c, "no input field has the focus");
      field->type(c.text);
      return Step::Next;
    }
    case Kind::Key:
      if (!def_.keys) return fail(c, "keys are not available");
      def_.keys->keyDown(game, c.key, false);
      def_.keys->keyUp(game, c.key);
      return Step::Next;
    case Kind::Choose: {
      Object* target = game.findShownByName(c.text);
      Dropdown* dropdown = target ? target->get<Dropdown>() : nullptr;
      if (!dropdown) return fail(c, "no shown drop-down named " + inQuotes(c.text));
      // The parser refuses negative numbers, so only the upper end is checked: with three options,
      // 2 is accepted and 3 fails.
      if (c.option >= static_cast<int>(dropdown->options.size()))
        return fail(c, inQuotes(c.text) + " has no option " + std::to_string(c.option));
      dropdown->choose(c.option);
      return Step::Next;
    }
    case Kind::Screenshot:
      if (!def_.screenshot || !def_.screenshot(game, c.text))
        return fail(c, "could not write screenshot " + printable(c.text));
      return Step::Next;
    case Kind::Dump:
      if (!writeSceneDump(game, c.text)) return fail(c, "could not write dump " + printable(c.text));
      return Step::Next;
    // Stops without setting the failure flag or a message, unlike a command that fails.
    case Kind::Quit: stopped_ = true; return Step::Stop;
  }
  return Step::Next;
}

}  // namespace engine
