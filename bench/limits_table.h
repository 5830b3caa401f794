#pragma once
// The rows of the limits table: each a figure of the game, the same figure
// of its limit measured in the same run (bare Box2D, a bare SDL2 window),
// their ratio and the goal the ratio (or the figure) must meet.
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Row {
  enum class Goal {
    RatioAtMost,   // the game may take at most `goal` times its limit
    RatioAtLeast,  // the game must reach at least `goal` of its limit's rate
    ValueAtMost,   // the figure itself (no limit to compare with)
  };
  std::string measure;
  std::string unit;  // of `game` and `limit`
  double game = 0;
  std::optional<double> limit;  // none: nothing to compare with
  Goal goal = Goal::RatioAtMost;
  double target = 1.5;
  std::string note;  // how it was measured, printed under the table

  std::optional<double> ratio() const;
  bool met() const;
};

struct Options {
  int runs = 5;      // each figure is the median of this many runs
  int battles = 50;  // of the simulator rows
  unsigned seed = 1;
  std::string zubly;              // the game's executable
  std::string firstFrame;         // the bare SDL2 window program
  std::vector<std::string> only;  // row keys to run; empty: all
  bool wants(const std::string& key) const;
};

double median(std::vector<double> values);

// Markdown: | measure | game | limit | ratio | goal | met |
std::string formatTable(const std::vector<Row>& rows);

// Each adds its rows: keys "physics" (frame and simulator), "startup",
// "idle", "memory", "window" (drawing and the slowest frame).
void physicsRows(const Options& options, std::vector<Row>& rows);
// Key "pile": kinematic props piled against strewn.
void pileRows(const Options& options, std::vector<Row>& rows);
void processRows(const Options& options, std::vector<Row>& rows);
void windowRows(const Options& options, std::vector<Row>& rows);

}  // namespace bench
