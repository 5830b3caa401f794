/*
 * Starts from the default pictures and replaces those that the map's properties name, after
 * turning each map-relative value into an asset path. The path work is on the text alone; the disk
 * is not consulted.
 */
#include "scenes/map_art.h"

#include <filesystem>
#include <utility>

#include "platform/log.h"
#include "platform/tiled/tiled_map.h"

namespace zubly {

std::string assetPathOfMapFile(const std::string& value) {
  if (value.empty()) return {};
  std::filesystem::path p(value);
  if (p.is_absolute() || p.has_root_name()) return {};
  // "../art/x.svg" joins to "maps/../art/x.svg" and normalises to "art/x.svg", which is kept;
  // "../../x.svg" becomes "../x.svg", whose leading ".." shows that it leaves the assets.
  std::filesystem::path inAssets = (std::filesystem::path(kMapsFolder) / p).lexically_normal();
  if (inAssets.empty() || *inAssets.begin() == "..") return {};
  return inAssets.generic_string();
}

MapArt mapArtOf(const engine::TiledMap& map, engine::Log& log) {
  MapArt art;
  std::pair<const char*, std::string*> fields[] = {
      {"background", &art.background},
      {"platformend", &art.platformEnd},
      {"platformmid", &art.platformMid},
      {"platformsmall", &art.platformSmall},
      {"water", &art.water},
      {"hazard", &art.hazard},
  };
  for (auto [name, field] : fields) {
    auto it = map.properties.find(name);
    if (it == map.properties.end()) continue;
    std::string path = assetPathOfMapFile(it->second.asString());
    if (path.empty()) {
      log.write("map " + map.name + ": property \"" + name + "\" names no file in the assets; kept " + *field);
      continue;
    }
    *field = std::move(path);
  }
  return art;
}

}  // namespace zubly
