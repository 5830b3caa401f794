// The whole-process rows. Start-up: from just before the game's process
// starts to its end after one logic frame drawn in a window (--frames 1),
// of the logo, the menu and a battle, against the bare SDL2 program that
// opens the same window and presents once; the two run in turn, so a
// machine that slows down slows both. Memory: the peak resident size of a
// headless battle on map1, and of a windowed one against the bare window
// presenting as many frames.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "limits_table.h"
#include "process_run.h"

namespace bench {

namespace {

constexpr int kBattleFrames = 3600;   // a minute of play
constexpr int kWindowedFrames = 600;  // ten seconds of a battle drawn in a window
constexpr int kIdleFrom = 180;        // frames before the idle time measured: the start settles
constexpr int kIdleFrames = 600;      // frames of idle menu measured

// A data folder for the game's runs, removed at the end.
struct DataDir {
  std::string path;
  DataDir() {
    char pattern[] = "/tmp/zubly-bench-data-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
  }
  ~DataDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

void processRows(const Options& o, std::vector<Row>& rows) {
  DataDir data;
  if (o.wants("startup")) {
    const std::vector<std::string> bare = {o.firstFrame};
    runProcess({o.zubly, "--frames", "1", "--data-dir", data.path});  // the first start writes the save files' defaults
    runProcess(bare);
    struct Start {
      const char* scene;  // null: the logo, where the game starts
      const char* what;
    };
    for (Start start : {Start{nullptr, "the logo"}, Start{"Scene1", "the menu (`--scene Scene1`)"},
                        Start{"map1", "a battle (`--scene map1`)"}}) {
      std::vector<std::string> game = {o.zubly, "--frames", "1", "--data-dir", data.path};
      if (start.scene) game.insert(game.end(), {"--scene", start.scene});
      std::vector<double> g, b;
      for (int run = 0; run < o.runs; ++run) {
        ProcessResult pg = runProcess(game), pb = runProcess(bare);
        if (pg.exitCode != 0 || pb.exitCode != 0) std::fprintf(stderr, "a start-up run failed\n");
        g.push_back(pg.wallSeconds * 1e3);
        b.push_back(pb.wallSeconds * 1e3);
      }
      rows.push_back({.measure = std::string("process start to the first drawn frame of ") + start.what,
                      .unit = "ms",
                      .game = median(g),
                      .limit = median(b),
                      .goal = Row::Goal::RatioAtMost,
                      .target = 1.5,
                      .note = "whole processes, start to exit: `zubly --frames 1` against a bare SDL2 window "
                              "cleared and presented once"});
    }
  }
  if (o.wants("idle")) {
    // Two runs that differ only in idle frames: their difference is the
    // menu standing still, without the start and the end.
    auto share = [&](std::vector<std::string> shortRun, std::vector<std::string> longRun) {
      ProcessResult a = runProcess(shortRun), b = runProcess(longRun);
      if (a.exitCode != 0 || b.exitCode != 0) std::fprintf(stderr, "an idle run failed\n");
      double wall = b.wallSeconds - a.wallSeconds;
      return wall > 0 ? (b.cpuSeconds - a.cpuSeconds) / wall * 100 : 0;
    };
    auto game = [&](int frames) {
      return std::vector<std::string>{o.zubly,      "--scene", "Scene1", "--frames", std::to_string(frames),
                                      "--data-dir", data.path};
    };
    auto bare = [&](int frames) { return std::vector<std::string>{o.firstFrame, "--frames", std::to_string(frames)}; };
    std::vector<double> g, b;
    for (int run = 0; run < o.runs; ++run) {
      g.push_back(share(game(kIdleFrom), game(kIdleFrom + kIdleFrames)));
      b.push_back(share(bare(kIdleFrom), bare(kIdleFrom + kIdleFrames)));
    }
    rows.push_back({.measure = "idle menu, CPU share of one core (vsync on)",
                    .unit = "%",
                    .game = median(g),
                    .limit = median(b),
                    .goal = Row::Goal::RatioAtMost,
                    .target = 1.5,
                    .note = "CPU over wall time of " + std::to_string(kIdleFrames / 60) +
                            " s of the menu standing still (two runs of `zubly --scene Scene1 --frames N` told "
                            "apart), against the bare window cleared and presented 60 times a second"});
  }
  if (o.wants("memory")) {
    std::vector<double> peak;
    for (int run = 0; run < o.runs; ++run) {
      ProcessResult p = runProcess({o.zubly, "--headless", "--scene", "map1", "--seed", "1", "--frames",
                                    std::to_string(kBattleFrames), "--data-dir", data.path});
      if (p.exitCode != 0) std::fprintf(stderr, "the headless battle failed (exit %d)\n", p.exitCode);
      peak.push_back(p.peakMiB);
    }
    rows.push_back({.measure = "peak memory, headless battle",
                    .unit = "MiB",
                    .game = median(peak),
                    .goal = Row::Goal::ValueAtMost,
                    .target = 32,
                    .note = "peak resident size of `zubly --headless --scene map1 --frames " +
                            std::to_string(kBattleFrames) + "`"});
  }
  if (o.wants("memory")) {
    std::vector<double> g, b;
    for (int run = 0; run < o.runs; ++run) {
      ProcessResult pg = runProcess({o.zubly, "--scene", "map1", "--seed", "1", "--frames",
                                     std::to_string(kWindowedFrames), "--data-dir", data.path});
      ProcessResult pb = runProcess({o.firstFrame, "--frames", std::to_string(kWindowedFrames)});
      if (pg.exitCode != 0 || pb.exitCode != 0) std::fprintf(stderr, "a windowed memory run failed\n");
      g.push_back(pg.peakMiB);
      b.push_back(pb.peakMiB);
    }
    rows.push_back({.measure = "peak memory, windowed battle (the game's own renderer)",
                    .unit = "MiB",
                    .game = median(g),
                    .limit = median(b),
                    .goal = Row::Goal::RatioAtMost,
                    .target = 1.3,
                    .note = "peak resident size of `zubly --scene map1 --frames " + std::to_string(kWindowedFrames) +
                            "` against the bare SDL2 window presenting as many frames, same size and renderer"});
  }
}

}  // namespace bench
