#pragma once
// Automation scripts: one command a line; blank lines and lines starting
// with '#' are skipped.
//   wait SECONDS            game time
//   press NAME / release NAME
//   tap NAME                down and up within one frame
//   hold NAME SECONDS       down, wait, up
//   type TEXT               the rest of the line, into the focused field
//   key NAME                an SDL key name, through the key bindings
//   choose NAME OPTION      a drop-down's option by its number (0 first)
//   screenshot FILE.png / dump FILE.json / quit
// Lines end in LF, CRLF or a lone CR; a leading UTF-8 byte-order mark is
// dropped. A wait or hold is at most kMaxWaitSeconds. A parse error names
// the line and shows the offending text escaped and cut short; parsing
// stops at the first one.
#include <SDL.h>

#include <string>
#include <variant>
#include <vector>

namespace engine {

// The longest wait or hold: a day of game time. A longer one would keep a
// run without --frames going for ever.
inline constexpr double kMaxWaitSeconds = 24 * 60 * 60;

struct ScriptCommand {
  enum class Kind { Wait, Press, Release, Tap, Hold, Type, Key, Choose, Screenshot, Dump, Quit };
  Kind kind;
  int line = 0;         // 1-based line in the script file
  std::string text;     // object name, typed text, file name or key name
  double seconds = 0;   // wait and hold
  SDL_Keycode key = 0;  // key
  int option = 0;       // choose
};

struct Script {
  std::vector<ScriptCommand> commands;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

std::variant<Script, ScriptError> parseScript(const std::string& source);

}  // namespace engine
