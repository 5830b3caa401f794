#pragma once
// The options every game built on the engine understands:
// [--headless] [--data-dir DIR] [--assets DIR] [--scene NAME] [--seed N]
// [--frames N] [--script FILE].
// A game adds its own options as ExtraOptions; its usage text is its own.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace engine {

struct LaunchOptions {
  bool headless = false;
  std::string dataDir;            // empty: the platform's per-app folder
  std::string assetsDir;          // empty: found from where the game is installed
  std::string scene;              // empty: the first scene
  std::optional<uint64_t> seed;   // empty: seeded from the clock
  std::optional<int64_t> frames;  // stop after this many frames
  std::string script;             // automation script file
};

struct UsageError {
  std::string message;
};

// An option of the game's own, tried when the engine does not know an option.
struct ExtraOption {
  std::string name;         // with its dashes: "--map"
  bool takesValue = false;  // reads the next argument as its value
  // Takes the value (nullptr for a flag, and for a missing value: the next
  // argument is absent or is itself an option). Returns an error message, or
  // an empty string when the option is taken.
  std::function<std::string(const char* value)> apply;
};

std::variant<LaunchOptions, UsageError> parseLaunchOptions(int argc, const char* const* argv,
                                                           std::span<const ExtraOption> extra = {});

// The whole of `text` as a number in base 10: no sign, no spaces, no rest.
template <class T>
bool parseWholeNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && p == end && p != text;
}

}  // namespace engine
