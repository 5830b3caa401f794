#pragma once
// The pictures a battle map is drawn with, chosen by the map's own
// properties ("file" properties, written relative to the map file as Tiled
// writes them): `background`, `platformend`, `platformmid`, `platformsmall`,
// `water` and `hazard`. A property that is absent, or whose file lies
// outside the game's assets, keeps the picture below.
#include <string>

namespace engine {
class Log;
struct TiledMap;
}  // namespace engine

namespace zubly {

// The folder of the map files among the assets.
inline constexpr const char* kMapsFolder = "maps";

struct MapArt {
  // Paths under assets/.
  std::string background = "art/arena/background.svg";         // 16:9 backdrop fixed to the camera
  std::string platformEnd = "art/arena/platform_end.svg";      // rounded end, square
  std::string platformMid = "art/arena/platform_mid.svg";      // middle piece, 2 : 1
  std::string platformSmall = "art/arena/platform_small.svg";  // a small ledge, 2 : 1
  std::string water = "art/arena/water.svg";                   // one tile, 4 : 1
  std::string hazard = "art/arena/spikes.svg";                 // drawn at the hazard's size
};

// The art of `map`; each unusable property is reported in the log and keeps
// its default.
MapArt mapArtOf(const engine::TiledMap& map, engine::Log& log);

// A "file" property's value, relative to the maps folder, as a path under
// assets/; empty when it points outside the assets.
std::string assetPathOfMapFile(const std::string& value);

}  // namespace zubly
