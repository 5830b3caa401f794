// The two physics rows. The game plays the simulator's battles in this
// process with the autopilot at the buttons, and every game frame (logic
// and physics, nothing else) is timed. Every kSampleEvery frames its Box2D
// world is dumped and rebuilt in bare Box2D, which then steps the game's
// way: 0.02 s steps with the game's iterations, five steps for six frames.
// The simulator row runs the real command and counts its whole process.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "limits_table.h"
#include "platform/game.h"
#include "platform/physics/physics_world.h"
#include "process_run.h"
#include "sim/battle_report.h"
#include "sim/battle_runner.h"
#include "support/source_assets.h"
#include "world_dump.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSampleEvery = 60;     // frames between world samples
constexpr int kStepsPerSample = 5;   // steps timed per sample...
constexpr int kFramesPerSample = 6;  // ...which the game spreads over six frames
constexpr double kFrameSeconds = 1.0 / 60;

struct BattleTiming {
  double gameSeconds = 0;  // inside Game::frame
  int64_t gameFrames = 0;
  double bareSeconds = 0;  // inside b2World::Step of the rebuilt worlds
  int64_t bareFrames = 0;
  int shapesLeftOut = 0;
  int64_t samples = 0, bodies = 0, fixtures = 0;  // in the rebuilt worlds
  bool mismatch = false;                          // a rebuilt world held other bodies than the game's
};

int64_t fixtureCount(const b2World& world) {
  int64_t n = 0;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
  return n;
}

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void stepBare(const b2World& gameWorld, BattleTiming& t) {
  WorldDump dump = dumpWorld(gameWorld);
  t.shapesLeftOut += dump.shapesLeftOut;
  std::unique_ptr<b2World> world = rebuild(dump);
  ++t.samples;
  t.bodies += world->GetBodyCount();
  t.fixtures += fixtureCount(*world);
  if (world->GetBodyCount() + dump.sensorBodiesLeftOut != gameWorld.GetBodyCount() ||
      fixtureCount(*world) + dump.shapesLeftOut + dump.sensorFixturesLeftOut != fixtureCount(gameWorld))
    t.mismatch = true;
  const float dt = engine::FrameClock::kStepTime;
  const int velocity = engine::PhysicsWorld::kVelocityIterations, position = engine::PhysicsWorld::kPositionIterations;
  // The first step finds every contact afresh, which the game's world had
  // found long before: it is not counted.
  world->Step(dt, velocity, position);
  Clock::time_point start = Clock::now();
  for (int i = 0; i < kStepsPerSample; ++i) world->Step(dt, velocity, position);
  t.bareSeconds += seconds(start);
  t.bareFrames += kFramesPerSample;
}

BattleTiming playBattles(const Options& o) {
  BattleTiming t;
  zubly::sim::RunnerDef def;
  def.assets = zubly::test::sourceAssets();
  def.seed = o.seed;
  zubly::sim::BattleRunner runner(def);
  Clock::time_point frameStart;
  runner.beforeFrame = [&](engine::Game&) { frameStart = Clock::now(); };
  runner.afterFrame = [&](engine::Game& game) {
    t.gameSeconds += seconds(frameStart);
    if (++t.gameFrames % kSampleEvery == 0) stepBare(game.physics().box2d(), t);
  };
  for (int n = 1; n <= o.battles; ++n) runner.run(n);
  return t;
}

}  // namespace

void physicsRows(const Options& o, std::vector<Row>& rows) {
  std::vector<double> gameFrame, bareFrame, simRate, bareRate;
  int leftOut = 0;
  double playSeconds = 0;
  std::string worlds;
  for (int run = 0; run < o.runs; ++run) {
    BattleTiming t = playBattles(o);
    leftOut += t.shapesLeftOut;
    if (t.mismatch) std::fprintf(stderr, "a rebuilt world differs from the game's\n");
    char sampled[96];
    std::snprintf(sampled, sizeof sampled, "; %lld worlds sampled, %.0f bodies and %.0f fixtures on average",
                  static_cast<long long>(t.samples), static_cast<double>(t.bodies) / t.samples,
                  static_cast<double>(t.fixtures) / t.samples);
    worlds = sampled;
    double bare = t.bareSeconds / static_cast<double>(t.bareFrames);
    gameFrame.push_back(t.gameSeconds / static_cast<double>(t.gameFrames) * 1e6);
    bareFrame.push_back(bare * 1e6);
    bareRate.push_back(kFrameSeconds / bare);

    ProcessResult p = runProcess(
        {o.zubly, "--simulate", "map1", "--battles", std::to_string(o.battles), "--seed", std::to_string(o.seed)});
    size_t at = p.output.rfind("summary:");
    std::optional<zubly::sim::Summary> summary;
    if (at != std::string::npos)
      summary = zubly::sim::parseSummaryLine(p.output.substr(at, p.output.find('\n', at) - at));
    if (p.exitCode != 0 || !summary) {
      std::fprintf(stderr, "the simulator failed (exit %d)\n", p.exitCode);
      continue;
    }
    playSeconds = summary->playSeconds;
    simRate.push_back(summary->playSeconds / p.wallSeconds);
  }
  std::string shapes = leftOut ? "; " + std::to_string(leftOut) + " chain shapes could not be copied" : "";
  rows.push_back({.measure = "battle frame on map1, every frame of the battles (logic + physics)",
                  .unit = "µs",
                  .game = median(gameFrame),
                  .limit = median(bareFrame),
                  .goal = Row::Goal::RatioAtMost,
                  .target = 2.0,
                  .note = "mean Game::frame over the " + std::to_string(o.battles) +
                          " simulator battles (autopilot untimed) against bare Box2D stepping the same worlds, "
                          "dumped every " +
                          std::to_string(kSampleEvery) + " frames" + worlds + shapes});
  char play[64];
  std::snprintf(play, sizeof play, "%.0f", playSeconds);
  rows.push_back(
      {.measure = "`--simulate map1 --battles " + std::to_string(o.battles) + " --seed " + std::to_string(o.seed) + "`",
       .unit = "sim-s/s",
       .game = median(simRate),
       .limit = median(bareRate),
       .goal = Row::Goal::RatioAtLeast,
       .target = 0.4,
       .note = std::string(play) + " s of play over the whole process's wall time, against bare Box2D's "
                                   "rate over the sampled worlds"});
}

}  // namespace bench
