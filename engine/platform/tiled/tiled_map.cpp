/*
 * Turns the JSON text of a Tiled map into a TiledMap and throws TiledError at the first thing it
 * cannot accept. Parsing goes from the map's own fields down through layers and objects to their
 * properties, then takes the world scale and origin from the map's properties. Only then can
 * positions be checked, because the check converts pixels to world units. The result keeps its
 * geometry in pixels, and the conversion methods apply scale and origin when asked.
 */
#include "platform/tiled/tiled_map.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"

namespace engine {

using nlohmann::json;

// Doubles go through std::to_string, which writes six decimals: 0.5 gives "0.500000". The final
// std::get relies on bool being the one type left.
std::string TiledProperty::asString() const {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  if (auto* i = std::get_if<long long>(&value)) return std::to_string(*i);
  if (auto* d = std::get_if<double>(&value)) return std::to_string(*d);
  return std::get<bool>(value) ? "true" : "false";
}

// Text counts as 0 even when it spells a number: "12" gives 0.
double TiledProperty::asNumber() const {
  if (auto* i = std::get_if<long long>(&value)) return static_cast<double>(*i);
  if (auto* d = std::get_if<double>(&value)) return *d;
  if (auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
  return 0;
}

// Text is false here, even "true", because asNumber turns it into 0.
bool TiledProperty::asBool() const {
  if (auto* b = std::get_if<bool>(&value)) return *b;
  return asNumber() != 0;
}

const TiledProperty* TiledObject::property(const std::string& n) const {
  auto it = properties.find(n);
  return it == properties.end() ? nullptr : &it->second;
}

// The fallback covers an absent property only; one that holds text gives 0.
double TiledObject::number(const std::string& n, double fallback) const {
  const TiledProperty* p = property(n);
  return p ? p->asNumber() : fallback;
}

std::string TiledObject::string(const std::string& n, const std::string& fallback) const {
  const TiledProperty* p = property(n);
  return p ? p->asString() : fallback;
}

// Pixel y grows downwards and world y upwards, hence the subtraction. With 32 pixels per unit and
// the origin at (0, 0), pixel (64, 32) becomes (2, -1). The sums stay in double and are narrowed
// last.
Vec2 TiledMap::toWorld(double px, double py) const {
  return {static_cast<float>(originX + px / pixelsPerUnit), static_cast<float>(originY - py / pixelsPerUnit)};
}

Vec2 TiledMap::centreOf(const TiledObject& o) const {
  if (o.point) return toWorld(o.x, o.y);
  return toWorld(o.x + o.width / 2, o.y + o.height / 2);
}

// Polygon points are offsets from the object's own position, so that is added before converting.
// An object without a polygon gives an empty list.
std::vector<Vec2> TiledMap::polygonOf(const TiledObject& o) const {
  std::vector<Vec2> out;
  for (Vec2 p : o.polygon) out.push_back(toWorld(o.x + p.x, o.y + p.y));
  return out;
}

void TiledMap::failAt(const TiledObject& o, const std::string& what) const {
  throw TiledError("map " + name + ": object " + std::to_string(o.id) + ": " + what);
}

int TiledMap::wholeProperty(const std::string& n, int fallback, int lo, int hi) const {
  auto it = properties.find(n);
  if (it == properties.end()) return fallback;
  double v = it->second.asNumber();
  // The upper bound is hi + 1 because the cast drops the fraction: for 1 to 10, 10.9 passes as 10,
  // while 0.9 and 11 are refused. Widening hi to double first keeps the + 1 from overflowing at
  // INT_MAX.
  if (!(v >= lo && v < static_cast<double>(hi) + 1))  // also false for NaN
    throw TiledError("map " + name + ": property \"" + n + "\" must be a number from " + std::to_string(lo) + " to " +
                     std::to_string(hi));
  return static_cast<int>(v);
}

// When two objects share an id, the first in layer order wins. The pointer leads into this map's
// layers, so changing those lists can invalidate it.
const TiledObject* TiledMap::findObject(int id) const {
  for (const TiledLayer& l : layers)
    for (const TiledObject& o : l.objects)
      if (o.id == id) return &o;
  return nullptr;
}

namespace {

// Holds the map name by reference, so it must not outlive that string. As fail never returns, code
// after a check can use the checked value directly.
struct Context {
  const std::string& map;
  std::string where;  // "object 7: " inside an object
  [[noreturn]] void fail(const std::string& what) const { throw TiledError("map " + map + ": " + where + what); }
};

std::string quoted(const char* key) { return std::string("\"") + key + "\""; }

// Every number of a map ends up as a float: one that does not fit is refused.
double toFloatRange(const json& v, const char* key, const Context& c) {
  if (!v.is_number()) c.fail(quoted(key) + " is not a number");
  double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) c.fail(quoted(key) + " is out of range");
  return d;
}

double number(const json& j, const char* key, double fallback, const Context& c) {
  // Only an absent key takes the fallback; a null is present and is refused as not a number.
  if (!j.contains(key)) return fallback;
  return toFloatRange(j[key], key, c);
}

// A number that becomes an int: one beyond the int's range is refused
// rather than converted (the conversion would be undefined).
int wholeNumber(const json& j, const char* key, int fallback, const Context& c) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) c.fail(quoted(key) + " is not a number");
  double d = j[key].get<double>();
  // The bounds lie one beyond the int range because the cast drops the fraction: 2147483647.5
  // passes as 2147483647, 2147483648 is refused.
  if (!(d > static_cast<double>(INT_MIN) - 1 && d < static_cast<double>(INT_MAX) + 1))
    c.fail(quoted(key) + " does not fit a whole number from " + std::to_string(INT_MIN) + " to " +
           std::to_string(INT_MAX));
  return static_cast<int>(d);
}

std::map<std::string, TiledProperty> properties(const json& j, const Context& c) {
  std::map<std::string, TiledProperty> out;
  if (!j.contains("properties")) return out;
  if (!j["properties"].is_array()) c.fail("\"properties\" is not a list");
  for (const json& p : j["properties"]) {
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
      c.fail("a property lacks a name or value");
    TiledProperty prop;
    prop.type = p.value("type", "string");
    const json& v = p["value"];
    // The JSON value decides the stored type, not the declared "type". Integers are tested before
    // numbers in general, since is_number accepts both: 5 is kept as a long long, 5.0 as a double.
    if (v.is_boolean())
      prop.value = v.get<bool>();
    else if (v.is_number_integer())
      prop.value = v.get<long long>();
    else if (v.is_number())
      prop.value = v.get<double>();
    else if (v.is_string())
      prop.value = v.get<std::string>();
    else
      continue;  // nested class values are not used by the game
    // A later property of the same name replaces the earlier one.
    out[p["name"].get<std::string>()] = std::move(prop);
  }
  return out;
}

TiledObject object(const json& j, const Context& c) {
  if (!j.is_object()) c.fail("an object is not a JSON object");
  TiledObject o;
  if (!j.contains("id") || !j["id"].is_number_integer()) c.fail("an object has no integer id");
  o.id = wholeNumber(j, "id", 0, c);
  // The id is known from here on, so failures reported through this context name the object.
  const Context at{c.map, "object " + std::to_string(o.id) + ": "};
  auto where = [&](const std::string& what) { at.fail(what); };
  if (j.contains("name") && !j["name"].is_string()) where("\"name\" is not text");
  o.name = j.value("name", "");
  // "type" is looked at last, so it wins over "class" when both hold text. An empty one never
  // overrides: class "door" with type "" gives "door".
  for (const char* key : {"class", "type"})
    if (j.contains(key) && j[key].is_string() && !j[key].get<std::string>().empty()) o.cls = j[key].get<std::string>();
  o.x = number(j, "x", 0, at);
  o.y = number(j, "y", 0, at);
  o.width = number(j, "width", 0, at);
  o.height = number(j, "height", 0, at);
  o.rotation = number(j, "rotation", 0, at);
  o.visible = j.value("visible", true);
  o.point = j.value("point", false);
  o.ellipse = j.value("ellipse", false);
  if (o.width < 0 || o.height < 0) where("negative size");
  if (j.contains("polygon")) {
    // A polygon that is present must have an area's worth of points; an absent one leaves the list
    // empty.
    if (!j["polygon"].is_array() || j["polygon"].size() < 3) where("a polygon needs at least 3 points");
    for (const json& p : j["polygon"]) {
      if (!p.is_object() || !p.contains("x") || !p.contains("y") || !p["x"].is_number() || !p["y"].is_number())
        where("a polygon point lacks x or y");
      o.polygon.push_back({static_cast<float>(toFloatRange(p["x"], "polygon", at)),
                           static_cast<float>(toFloatRange(p["y"], "polygon", at))});
    }
  }
  o.properties = properties(j, c);
  return o;
}

TiledLayer layer(const json& j, const Context& c) {
  if (!j.is_object()) c.fail("a layer is not a JSON object");
  TiledLayer l;
  l.name = j.value("name", "");
  l.type = j.value("type", "");
  l.opacity = number(j, "opacity", 1, c);
  l.visible = j.value("visible", true);
  l.properties = properties(j, c);
  // Only object groups carry objects, and one without a list is an error rather than an empty
  // layer. Layers of other types keep just the fields read above.
  if (l.type == "objectgroup") {
    if (!j.contains("objects") || !j["objects"].is_array())
      c.fail("layer " + printable(l.name) + " has no object list");
    for (const json& o : j["objects"]) l.objects.push_back(object(o, c));
  }
  return l;
}

const std::string kOutside = " lies outside the world (beyond ±" +
                             std::to_string(static_cast<int>(tiled_limits::kWorld)) + " units)";

bool inWorld(double v) { return std::isfinite(v) && std::fabs(v) <= tiled_limits::kWorld; }

// Every position a map's objects reach, converted to world units, lies
// within the world; the field to blame is named.
void checkWorld(const TiledMap& m, const Context& c) {
  if (!inWorld(m.originX)) c.fail("\"originx\"" + kOutside);
  if (!inWorld(m.originY)) c.fail("\"originy\"" + kOutside);
  // The same conversion as toWorld, but left in double so that the check sees the value before it
  // is narrowed to float.
  auto wx = [&m](double px) { return m.originX + px / m.pixelsPerUnit; };
  auto wy = [&m](double py) { return m.originY - py / m.pixelsPerUnit; };
  for (const TiledLayer& l : m.layers)
    for (const TiledObject& o : l.objects) {
      // The position is checked before the far corner, so a failure there can be blamed on the
      // size. Sizes are never negative here, so the two corners bound the whole unrotated box.
      if (!inWorld(wx(o.x))) m.failAt(o, "\"x\"" + kOutside);
      if (!inWorld(wy(o.y))) m.failAt(o, "\"y\"" + kOutside);
      if (!inWorld(wx(o.x + o.width))) m.failAt(o, "\"width\"" + kOutside);
      if (!inWorld(wy(o.y + o.height))) m.failAt(o, "\"height\"" + kOutside);
      // Points may lie outside the object's box, so each one is checked on its own.
      for (Vec2 p : o.polygon)
        if (!inWorld(wx(o.x + p.x)) || !inWorld(wy(o.y + p.y))) m.failAt(o, "\"polygon\"" + kOutside);
    }
}

}  // namespace

static TiledMap parseChecked(const std::string& text, const std::string& mapName) {
  Context c{mapName, ""};
  // With exceptions turned off, bad syntax yields a discarded value, which is reported in this
  // parser's own words.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) c.fail("not valid JSON");
  if (!j.is_object()) c.fail("the top level is not a JSON object");
  if (j.value("type", "") != "map") c.fail("not a Tiled map (\"type\" is not \"map\")");
  if (j.value("orientation", "orthogonal") != "orthogonal") c.fail("only orthogonal maps are supported");
  TiledMap m;
  m.name = mapName;
  m.width = wholeNumber(j, "width", 0, c);
  m.height = wholeNumber(j, "height", 0, c);
  m.tileWidth = wholeNumber(j, "tilewidth", 32, c);
  m.tileHeight = wholeNumber(j, "tileheight", 32, c);
  m.nextObjectId = wholeNumber(j, "nextobjectid", 1, c);
  m.properties = properties(j, c);
  if (!j.contains("layers") || !j["layers"].is_array()) c.fail("no layer list");
  for (const json& l : j["layers"]) m.layers.push_back(layer(l, c));

  auto prop = [&](const char* n, double fallback) {
    auto it = m.properties.find(n);
    return it == m.properties.end() ? fallback : it->second.asNumber();
  };
  // Without the property one tile is one unit wide: a tile width of 32 gives 32 pixels per unit. A
  // property holding text reads as 0 and fails the next check.
  m.pixelsPerUnit = prop("pixelsperunit", m.tileWidth);
  if (m.pixelsPerUnit <= 0) c.fail("\"pixelsperunit\" must be above 0");
  if (!(m.pixelsPerUnit >= tiled_limits::kMinPixelsPerUnit && m.pixelsPerUnit <= tiled_limits::kMaxPixelsPerUnit))
    c.fail((std::ostringstream() << "\"pixelsperunit\" must be from " << tiled_limits::kMinPixelsPerUnit << " to "
                                 << tiled_limits::kMaxPixelsPerUnit)
               .str());
  m.originX = prop("originx", 0);
  m.originY = prop("originy", 0);
  // Needs the scale and origin set above, and divides by a scale already known to be above 0.
  checkWorld(m, c);

  // Starting at 0 means that even a map without objects needs a next id of at least 1, which is
  // also the default. With a highest id of 7, it must be 8 or more.
  int maxId = 0;
  for (const TiledLayer& l : m.layers)
    for (const TiledObject& o : l.objects) maxId = std::max(maxId, o.id);
  if (m.nextObjectId <= maxId) c.fail("\"nextobjectid\" is not above every object id");
  return m;
}

// Fields read with value() throw the JSON library's own error when their type is wrong; converting
// it here leaves callers one error type for a bad map.
TiledMap parseTiledMap(const std::string& text, const std::string& mapName) {
  try {
    return parseChecked(text, mapName);
  } catch (const json::exception& e) {
    // A field of the wrong JSON type (a text where a flag belongs, ...).
    throw TiledError("map " + mapName + ": " + e.what());
  }
}

// `name` finds the asset, while `mapName` labels the errors and the result. A failed read does not
// say why, so the message lists the possible reasons.
TiledMap loadTiledMap(const Assets& assets, const std::string& name, const std::string& mapName) {
  auto text = assets.read(name, tiled_limits::kFileBytes);
  if (!text)
    throw TiledError("map " + mapName + ": cannot read " + assets.pathOf(name) +
                     " (missing, no regular file, or above " + std::to_string(tiled_limits::kFileBytes) + " bytes)");
  return parseTiledMap(*text, mapName);
}

}  // namespace engine
