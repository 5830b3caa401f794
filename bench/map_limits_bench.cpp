// Cost of a logic frame of map1 filled up with extra objects of one class,
// to check the limits of a map (scenes/map_limits.h): for every class of the
// map builder, none, 16, 32, 64 and as many as the limits allow, strewn over the
// arena or all on one spot (every pair touching, the worst case); "extra"
// counts the objects added. One benchmark times frames once the arena has
// settled, the other the first second of a freshly built map, with its
// worst single frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/services/desktop_services.h"
#include "platform/services/files.h"
#include "scenes/map_limits.h"
#include "scenes/map_objects.h"
#include "scenes/map_scene.h"
#include "scenes/scene_list.h"
#include "support/source_assets.h"

namespace {

// Stands for as many objects as bring map1 to the limit.
constexpr int kUpToTheLimit = -1;

// Every class a map may hold (the one list the map builder uses), in order.
const std::vector<std::string>& classes() { return zubly::mapObjectClassNames(); }

// map1 with `count` more objects of class `cls`, all 32 px squares, either
// strewn over the arena or all on one spot; written to `path`.
void writeMap(const std::string& path, const std::string& cls, int count, bool piled) {
  auto text = zubly::test::sourceAssets().read(zubly::mapPath("map1"));
  nlohmann::json map = nlohmann::json::parse(*text);
  auto& objects = map["layers"][0]["objects"];
  int id = map["nextobjectid"].get<int>();
  std::mt19937 rnd(14);
  std::uniform_real_distribution<double> x(100, 4200), y(40, 360);
  for (int i = 0; i < count; ++i) {
    nlohmann::json o = {{"id", id},
                        {"name", cls + std::to_string(id)},
                        {"type", cls},
                        {"x", piled ? 1500 : x(rnd)},
                        {"y", piled ? 200 : y(rnd)},
                        {"width", 32},
                        {"height", 32}};
    ++id;
    objects.push_back(o);
  }
  map["nextobjectid"] = id;
  std::ofstream(path) << map.dump();
}

// A game in a scratch data folder with the map built; no game when the
// map was refused.
struct BigMap {
  char folder[32] = "/tmp/zubly-bench-XXXXXX";
  std::unique_ptr<engine::Game> game;
  int extra = 0;  // objects added to map1

  explicit BigMap(const benchmark::State& state) {
    if (!mkdtemp(folder)) return;
    const std::string& cls = classes()[static_cast<size_t>(state.range(0))];
    const bool piled = state.range(2) != 0;
    if (state.range(1) != kUpToTheLimit) {
      build(cls, static_cast<int>(state.range(1)), piled);
      return;
    }
    // As many as the object limit allows, or for a class that moves as many
    // as the moving-body limit allows: each adds at least one moving body.
    // The count found is kept, so later iterations build the map once.
    static std::map<std::pair<std::string, bool>, int> found;
    if (auto known = found.find({cls, piled}); known != found.end()) {
      build(cls, known->second, piled);
      return;
    }
    build(cls, static_cast<int>(zubly::map_limits::kMaxObjects) - map1Objects(), piled);
    for (int count = static_cast<int>(zubly::map_limits::kMaxMovingBodies); !game && count >= 0; --count)
      build(cls, count, piled);
    if (game) found[{cls, piled}] = extra;
  }
  ~BigMap() {
    game.reset();
    std::filesystem::remove_all(folder);
  }

 private:
  static int map1Objects() {
    auto text = zubly::test::sourceAssets().read(zubly::mapPath("map1"));
    return static_cast<int>(nlohmann::json::parse(*text)["layers"][0]["objects"].size());
  }

  void build(const std::string& cls, int count, bool piled) {
    const std::string path = std::string(folder) + "/big.tmj";
    writeMap(path, cls, count, piled);
    extra = count;
    engine::Services services;
    services.assets = zubly::test::sourceAssets();
    services.dataFolder = std::make_shared<engine::FixedDataFolder>(folder);
    game = std::make_unique<engine::Game>(services, 3);
    game->log().setEcho(false);
    zubly::registerScenes(*game);
    game->scenes().add("big", [path](engine::Game& g) { zubly::buildMapSceneFrom(g, path, "big"); });
    game->loadSceneNow("big");
    bool refused = false;
    for (const std::string& line : game->log().lines())
      refused |= line.rfind("map big:", 0) == 0 && line.find("unknown class") == std::string::npos;
    if (refused) game.reset();
  }
};

void BM_Map1Frame(benchmark::State& state) {
  BigMap map(state);
  if (!map.game) return state.SkipWithError("the map was refused");
  state.SetLabel(classes()[static_cast<size_t>(state.range(0))] + (state.range(2) ? " piled" : " strewn"));
  map.game->frames(60);
  for (auto _ : state) map.game->frame();
  state.counters["objects"] = static_cast<double>(map.game->objects().size());
}

// The first second from a freshly built map, timed per frame: piled objects
// push apart here, the dearest moment of a map.
void BM_Map1FirstSecond(benchmark::State& state) {
  constexpr int kFrames = 60;
  double worst = 0;
  int extra = 0;
  for (auto _ : state) {
    BigMap map(state);
    if (!map.game) return state.SkipWithError("the map was refused");
    extra = map.extra;
    double total = 0;
    for (int i = 0; i < kFrames; ++i) {
      auto start = std::chrono::steady_clock::now();
      map.game->frame();
      double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      total += took;
      worst = std::max(worst, took);
    }
    state.SetIterationTime(total / kFrames);
  }
  state.SetLabel(classes()[static_cast<size_t>(state.range(0))] + (state.range(2) ? " piled" : " strewn"));
  state.counters["worst_frame_us"] = worst * 1e6;
  state.counters["extra"] = extra;
}

// Every class, strewn and piled, from none to the limit.
void classesAndCounts(benchmark::internal::Benchmark* b) {
  for (size_t cls = 0; cls < classes().size(); ++cls)
    for (int piled : {0, 1})
      for (int count : {0, 16, 32, 64, kUpToTheLimit}) b->Args({static_cast<long>(cls), count, piled});
}
BENCHMARK(BM_Map1Frame)->Apply(classesAndCounts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Map1FirstSecond)->Apply(classesAndCounts)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
