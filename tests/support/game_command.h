#pragma once
// The shell words that start the game built with the tests, or a copy of it
// at `binary`: its quoted path, behind the emulator in a cross build. The
// paths are the build's own, never user input.
#include <string>

namespace zubly::test {

inline std::string gameCommand(const std::string& binary = ZUBLY_BINARY) { return ZUBLY_LAUNCHER "'" + binary + "'"; }

}  // namespace zubly::test
