#pragma once
// The battle simulator's command: zubly --simulate MAP --battles N [--seed S].
#include <iosfwd>

namespace engine {
struct LaunchOptions;
}

namespace zubly::sim {

// Plays the battles, printing one line per battle and a summary to `out`.
// Returns 0, or 2 (with a message on `err`) when MAP is not a battle map.
int runSimulation(const engine::LaunchOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zubly::sim
