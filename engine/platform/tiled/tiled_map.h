#pragma once
// Maps saved by the Tiled map editor in its JSON format (.tmj), read into
// plain data. Only what a side-view arena needs is kept: object layers with
// rectangles, points, ellipses and polygons, their class, and their custom
// properties. Coordinates stay in Tiled's pixels (origin top-left, y down);
// TiledMap::toWorld turns them into world units.
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/services/assets.h"

namespace engine {

struct TiledError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a map may hold. A number beyond these, or one that does not fit the
// float or int it becomes, is refused like any other malformed map.
namespace tiled_limits {
// Every converted coordinate lies within ±this many world units.
inline constexpr double kWorld = 10000;
// Pixels per world unit.
inline constexpr double kMinPixelsPerUnit = 0.01;
inline constexpr double kMaxPixelsPerUnit = 100000;
// Bytes of a map file; far above any map the editor makes for this game.
inline constexpr size_t kFileBytes = 4u << 20;
}  // namespace tiled_limits

// A custom property. Object references ("object" type) hold the id.
struct TiledProperty {
  std::string type;  // "string", "int", "float", "bool", "color", "file", "object"
  std::variant<std::string, long long, double, bool> value;

  std::string asString() const;
  double asNumber() const;  // int, float, object id, bool as 0/1; 0 otherwise
  bool asBool() const;
};

struct TiledObject {
  int id = 0;
  std::string name;
  std::string cls;                                           // Tiled writes it as "type" or "class", by version
  double x = 0, y = 0, width = 0, height = 0, rotation = 0;  // pixels, degrees
  bool visible = true;
  bool point = false;
  bool ellipse = false;
  std::vector<Vec2> polygon;  // relative to (x, y), pixels; empty if none
  std::map<std::string, TiledProperty> properties;

  const TiledProperty* property(const std::string& name) const;
  double number(const std::string& name, double fallback) const;
  std::string string(const std::string& name, const std::string& fallback) const;
};

struct TiledLayer {
  std::string name;
  std::string type;  // "objectgroup", "tilelayer", "imagelayer", "group"
  double opacity = 1;
  bool visible = true;
  std::vector<TiledObject> objects;
  std::map<std::string, TiledProperty> properties;
};

struct TiledMap {
  std::string name;                     // for messages
  int width = 0, height = 0;            // tiles
  int tileWidth = 32, tileHeight = 32;  // pixels
  int nextObjectId = 1;
  std::vector<TiledLayer> layers;
  std::map<std::string, TiledProperty> properties;

  // World units: pixelsPerUnit pixels make one unit; the map's top-left
  // pixel is at (originX, originY) in the world; y points up.
  double pixelsPerUnit = 32;
  double originX = 0, originY = 0;
  Vec2 toWorld(double px, double py) const;
  double toWorldLength(double pixels) const { return pixels / pixelsPerUnit; }
  // Centre of a rectangle or ellipse, or the position of a point, in world units.
  Vec2 centreOf(const TiledObject& o) const;
  // A polygon's points in world units, absolute.
  std::vector<Vec2> polygonOf(const TiledObject& o) const;

  const TiledObject* findObject(int id) const;
  // A map property as a whole number from `lo` to `hi`; `fallback` when the
  // map has no such property. Throws TiledError naming the map and the
  // property for anything else.
  int wholeProperty(const std::string& name, int fallback, int lo, int hi) const;
  // Throws TiledError "map NAME: object ID: WHAT".
  [[noreturn]] void failAt(const TiledObject& o, const std::string& what) const;
};

// Parses .tmj text. Throws TiledError naming the map and what is wrong (and
// the object and field, where one is to blame).
TiledMap parseTiledMap(const std::string& json, const std::string& mapName);
// Reads and parses the asset file `name` ("maps/map1.tmj", or an absolute
// path) of at most tiled_limits::kFileBytes.
TiledMap loadTiledMap(const Assets& assets, const std::string& name, const std::string& mapName);

}  // namespace engine
