// libFuzzer target: any bytes as a Tiled map, read and, when the reader
// takes them, built into a game through the map builder's one list of
// classes and played for a few frames. A refusal (TiledError) is a good
// answer; a crash, a sanitizer report, a leak, a hang or a runaway
// allocation is a fault.
//
// An object whose class is "#N" becomes the Nth class of that list (modulo
// its length), so mutations reach every class, also those added later,
// without a dictionary entry for each.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_folder.h"
#include "platform/game.h"
#include "platform/services/desktop_services.h"
#include "platform/tiled/tiled_map.h"
#include "scenes/map_objects.h"
#include "scenes/map_scene.h"
#include "scenes/scene_list.h"

namespace {

using zubly::fuzz::FuzzFolder;

// Frames each accepted map is played for.
constexpr int kFrames = 8;


void pickIndexedClasses(engine::TiledMap& map) {
  for (engine::TiledLayer& layer : map.layers)
    for (engine::TiledObject& o : layer.objects)
      if (o.cls.size() > 1 && o.cls[0] == '#') {
        unsigned long n = std::strtoul(o.cls.c_str() + 1, nullptr, 10);
        o.cls = zubly::mapObjectClassNames()[n % zubly::mapObjectClassNames().size()];
      }
}

// One data folder for the whole run (the camera reads the language file).
const std::string& dataFolder() {
  static const FuzzFolder folder("zubly-fuzz-map");
  return folder.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::TiledMap map;
  try {
    map = engine::parseTiledMap(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  } catch (const engine::TiledError&) {
    return 0;
  }
  pickIndexedClasses(map);
  engine::Services services;
  services.dataFolder = std::make_shared<engine::FixedDataFolder>(dataFolder());
  engine::Game game(services, 1);
  game.log().setEcho(false);
  zubly::registerScenes(game);
  try {
    zubly::buildMap(game, map);
  } catch (const engine::TiledError&) {
    return 0;
  }
  game.frames(kFrames);
  return 0;
}
