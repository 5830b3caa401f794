/*
 * Checks the Tiled map reader from both sides. One well-formed map is parsed and then queried for
 * its objects, properties and world coordinates; a table of broken maps must each be refused with
 * a TiledError whose message names the map and the fault. Parsing takes the JSON text and a map
 * name used in messages, so these cases need no files; only the last test goes through the loader
 * that takes a path.
 */
#include <gtest/gtest.h>

#include "platform/tiled/tiled_map.h"

using engine::parseTiledMap;
using engine::TiledError;

namespace {

// A small map as Tiled writes it: one object layer with a rectangle (class
// under "type"), a polygon (class under "class"), a point, and properties.
const char* kGoodMap = R"({
  "type": "map", "orientation": "orthogonal", "width": 40, "height": 20,
  "tilewidth": 32, "tileheight": 32, "nextobjectid": 9,
  "properties": [
    {"name": "pixelsperunit", "type": "float", "value": 32},
    {"name": "originx", "type": "float", "value": -20},
    {"name": "originy", "type": "float", "value": 10}],
  "layers": [{
    "name": "things", "type": "objectgroup", "opacity": 1, "visible": true,
    "objects": [
      {"id": 1, "name": "ground", "type": "platform", "x": 64, "y": 320, "width": 128, "height": 32,
       "rotation": 0, "visible": true,
       "properties": [{"name": "target", "type": "object", "value": 3},
                      {"name": "speed", "type": "float", "value": 2.5},
                      {"name": "solid", "type": "bool", "value": true}]},
      {"id": 3, "name": "", "class": "water", "x": 0, "y": 608, "width": 0, "height": 0,
       "polygon": [{"x": 0, "y": 0}, {"x": 64, "y": 0}, {"x": 64, "y": 32}]},
      {"id": 8, "name": "spawn", "type": "spawn", "x": 320, "y": 160, "point": true}]
  }]})";

}  // namespace

TEST(TiledMap, ReadsObjectsClassesPropertiesAndWorldCoordinates) {
  auto m = parseTiledMap(kGoodMap, "test");
  ASSERT_EQ(m.layers.size(), 1u);
  const auto& objs = m.layers[0].objects;
  // Fatal on purpose: the checks below index objs[0] to objs[2].
  ASSERT_EQ(objs.size(), 3u);
  EXPECT_EQ(objs[0].cls, "platform");
  EXPECT_EQ(objs[1].cls, "water");  // written as "class"
  // An object property holds the id of another object, here the polygon with id 3, not its place
  // in the list.
  EXPECT_EQ(objs[0].number("target", 0), 3);
  EXPECT_DOUBLE_EQ(objs[0].number("speed", 0), 2.5);
  EXPECT_TRUE(objs[0].property("solid")->asBool());
  // The second argument is the fallback for an absent property. The earlier calls pass 0, so a
  // property that went missing would not match 3 or 2.5.
  EXPECT_EQ(objs[0].number("missing", 7), 7);

  // Rectangle centre: pixel (128, 336) -> (-20 + 4, 10 - 10.5).
  engine::Vec2 c = m.centreOf(objs[0]);
  EXPECT_FLOAT_EQ(c.x, -16.0f);
  EXPECT_FLOAT_EQ(c.y, -0.5f);
  // A length is only scaled, 128 / 32 = 4; the map's origin plays no part.
  EXPECT_FLOAT_EQ(m.toWorldLength(objs[0].width), 4.0f);
  // A point is its own position; polygon points are absolute and y-up.
  EXPECT_FLOAT_EQ(m.centreOf(objs[2]).x, -10.0f);
  auto poly = m.polygonOf(objs[1]);
  ASSERT_EQ(poly.size(), 3u);
  EXPECT_FLOAT_EQ(poly[2].x, -18.0f);
  // The third point is 32 below the object's y of 608: pixel 640, or 20 units down from the
  // origin's 10.
  EXPECT_FLOAT_EQ(poly[2].y, 10.0f - 20.0f);
  // Looked up by id: 3 is the second object, and the ids skip 4. The result points into the map
  // itself.
  EXPECT_EQ(m.findObject(3), &objs[1]);
  EXPECT_EQ(m.findObject(4), nullptr);
}

TEST(TiledMap, BadInputsFailWithTheMapNameAndNeverCrash) {
  struct Case {
    const char* what;
    std::string json;
    const char* expect;  // part of the message
  };
  // `extra` is spliced in before "layers", so it must end with a comma. Ids must stay below 50
  // unless the case is about nextobjectid, where an id of exactly 50 is already too high.
  auto mapWith = [](const std::string& objects, const std::string& extra = "") {
    return R"({"type": "map", "nextobjectid": 50, )" + extra +
           R"("layers": [{"name": "l", "type": "objectgroup", "objects": [)" + objects + "]}]}";
  };
  const std::vector<Case> cases = {
      {"empty text", "", "not valid JSON"},
      {"truncated", R"({"type": "map", "layers": [)", "not valid JSON"},
      {"an array", "[1, 2]", "top level"},
      {"not a map", R"({"type": "tileset"})", "not a Tiled map"},
      {"isometric", R"({"type": "map", "orientation": "isometric", "layers": []})", "orthogonal"},
      {"no layers", R"({"type": "map"})", "no layer list"},
      {"layers not a list", R"({"type": "map", "layers": 3})", "no layer list"},
      {"object layer without objects", R"({"type": "map", "layers": [{"type": "objectgroup"}]})", "no object list"},
      {"object without id", mapWith(R"({"x": 1})"), "no integer id"},
      {"x is text", mapWith(R"({"id": 1, "x": "left"})"), "not a number"},
      {"negative size", mapWith(R"({"id": 1, "width": -5})"), "negative size"},
      {"polygon of two points", mapWith(R"({"id": 1, "polygon": [{"x":0,"y":0},{"x":1,"y":1}]})"), "at least 3"},
      {"polygon point without y", mapWith(R"({"id": 1, "polygon": [{"x":0},{"x":1,"y":1},{"x":2,"y":0}]})"),
       "lacks x or y"},
      {"visible is text", mapWith(R"({"id": 1, "visible": "yes"})"), "map bad"},
      {"property without value", mapWith(R"({"id": 1, "properties": [{"name": "a"}]})"), "lacks a name"},
      {"next id not above ids", mapWith(R"({"id": 50})"), "nextobjectid"},
      {"zero scale", mapWith("", R"("properties": [{"name": "pixelsperunit", "type": "float", "value": 0}], )"),
       "pixelsperunit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      parseTiledMap(c.json, "bad");
      // Not fatal, so the remaining cases still run. An exception of another type is not caught
      // here and fails the test.
      ADD_FAILURE() << "parsed";
    } catch (const TiledError& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find("map bad"), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
    }
  }
}

TEST(TiledMap, MissingFileIsAnError) {
  EXPECT_THROW(engine::loadTiledMap("/nonexistent/map.tmj", "nowhere"), TiledError);
}
