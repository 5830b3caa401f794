// The pile rows: 128 kinematic props with triggers that meet one another,
// piled on one spot (every pair touching) against the same props strewn
// over the arena, at rest and moved by code every frame; the mean cost of
// a logic frame once the props have settled.
#include <chrono>

#include "arena_worlds.h"
#include "limits_table.h"

namespace bench {

namespace {

constexpr int kProps = 128;
constexpr int kSettleFrames = 60;  // past the first second: resting bodies are asleep
constexpr int kTimedFrames = 600;

double frameMicroseconds(bool piled, bool moving) {
  auto game = kinematicProps(kProps, piled, moving);
  game->frames(kSettleFrames);
  auto start = std::chrono::steady_clock::now();
  game->frames(kTimedFrames);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kTimedFrames;
}

}  // namespace

void pileRows(const Options& o, std::vector<Row>& rows) {
  for (bool moving : {false, true}) {
    std::vector<double> piled, strewn;
    for (int run = 0; run < o.runs; ++run) {
      piled.push_back(frameMicroseconds(true, moving));
      strewn.push_back(frameMicroseconds(false, moving));
    }
    rows.push_back({.measure = std::string("128 kinematic trigger props piled on one spot, ") +
                               (moving ? "moved every frame" : "at rest"),
                    .unit = "µs",
                    .game = median(piled),
                    .limit = median(strewn),
                    .goal = Row::Goal::RatioAtMost,
                    .target = 2.0,
                    .note = "mean logic frame of 120 static platforms and 128 kinematic props with round triggers "
                            "on a layer that meets itself, all on one spot, against the same props strewn over "
                            "the arena"});
  }
}

}  // namespace bench
