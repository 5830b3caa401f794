#include "sim/simulate.h"

#include <chrono>
#include <ostream>

#include "sim/battle_runner.h"

namespace zubly::sim {

int runSimulation(const SimulationDef& options, std::ostream& out, std::ostream& err) {
  if (!isBattleMap(options.assets, options.map)) {
    err << "zubly: no battle map named " << options.map << "\n";
    return 2;
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point started = Clock::now();
  RunnerDef def;
  def.assets = options.assets;
  def.map = options.map;
  def.idleHero = options.idleHero;
  def.autopilot.skill = skillDef(options.skill);
  // Without --seed every run differs; the summary names the seed to repeat it.
  def.seed = options.seed.value_or(static_cast<uint64_t>(Clock::now().time_since_epoch().count()));
  // The overrides hold from before the first battle is built to after the last.
  const tuning::TunedScope tuned(options.tuning);
  BattleRunner runner(def);
  Summary summary;
  summary.seed = def.seed;
  summary.tuned = tuning::describe(options.tuning);
  summary.skill = options.idleHero ? "idle" : skillName(options.skill);
  for (int n = 1; n <= options.battles; ++n) {
    BattleResult r = runner.run(n);
    r.tuned = !options.tuning.empty();
    summary.add(r);
    out << battleLine(r) << "\n" << std::flush;
    for (const BattleResult::Stall& s : r.stalls) err << stallLine(n, s) << "\n";
  }
  summary.wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
  out << summaryLine(summary) << "\n";
  return 0;
}

}  // namespace zubly::sim
