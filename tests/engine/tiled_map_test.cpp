/*
 * Checks how JSON text in Tiled's map format becomes a map with positions in world units, and how
 * unusable input is refused. One well-formed map is parsed and then questioned by object id,
 * property name and position. The refusals are table-driven: a row holds a JSON text or pieces of
 * one, and a loop parses it and looks for a fragment in the message of the TiledError thrown. Two
 * tests go through loadTiledMap with a path instead of a text. No test leaves state for another,
 * so their order does not matter.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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
  // The size checks are ASSERTs because the lines below index into both vectors; with a wrong
  // count the test has to stop here rather than read past the end.
  ASSERT_EQ(m.layers.size(), 1u);
  const auto& objs = m.layers[0].objects;
  ASSERT_EQ(objs.size(), 3u);
  EXPECT_EQ(objs[0].cls, "platform");
  EXPECT_EQ(objs[1].cls, "water");  // written as "class"
  // An object reference is read as a plain number, the id of the object it points to. Here 3 is
  // the polygon's id, which findObject turns into the object further down.
  EXPECT_EQ(objs[0].number("target", 0), 3);
  EXPECT_DOUBLE_EQ(objs[0].number("speed", 0), 2.5);
  EXPECT_TRUE(objs[0].property("solid")->asBool());
  // The second argument is what a property that is not there yields, so a fallback of 7 tells a
  // missing property from one that reads as 0.
  EXPECT_EQ(objs[0].number("missing", 7), 7);

  // Rectangle centre: pixel (128, 336) -> (-20 + 4, 10 - 10.5).
  engine::Vec2 c = m.centreOf(objs[0]);
  EXPECT_FLOAT_EQ(c.x, -16.0f);
  EXPECT_FLOAT_EQ(c.y, -0.5f);
  // Lengths are only scaled, never shifted by the origin: 128 pixels / 32 pixels per unit = 4.
  EXPECT_FLOAT_EQ(m.toWorldLength(objs[0].width), 4.0f);
  // A point is its own position; polygon points are absolute and y-up.
  EXPECT_FLOAT_EQ(m.centreOf(objs[2]).x, -10.0f);
  // Polygon points are stored relative to the object's own x and y. The third is (0 + 64, 608 +
  // 32) = (64, 640) in pixels, or (2, 20) in units; x is added to the origin, -20 + 2 = -18, and y
  // is subtracted from it, 10 - 20 = -10.
  auto poly = m.polygonOf(objs[1]);
  ASSERT_EQ(poly.size(), 3u);
  EXPECT_FLOAT_EQ(poly[2].x, -18.0f);
  EXPECT_FLOAT_EQ(poly[2].y, 10.0f - 20.0f);
  // The lookup goes by id, not by index: id 3 sits at index 1, and 4 is a gap between the used ids
  // 3 and 8. Comparing addresses also shows that the result points into the map's own list, so it
  // must not outlive the map.
  EXPECT_EQ(m.findObject(3), &objs[1]);
  EXPECT_EQ(m.findObject(4), nullptr);
}

TEST(TiledMap, BadInputsFailWithTheMapNameAndNeverCrash) {
  struct Case {
    const char* what;
    std::string json;
    const char* expect;  // part of the message
  };
  // Wraps an object list in an otherwise valid map, so that only the object can be at fault. The
  // extra text lands just before "layers" and must therefore be empty or end in a comma. With
  // nextobjectid at 50, an object of id 50 is already too high, while id 1 passes.
  auto mapWith = [](const std::string& objects, const std::string& extra = "") {
    return R"({"type": "map", "nextobjectid": 50, )" + extra +
           R"("layers": [{"name": "l", "type": "objectgroup", "objects": [)" + objects + "]}]}";
  };
  // Rows run from broken JSON through the map and its layers down to single objects, and each has
  // one fault so that its message is unambiguous.
  const std::vector<Case> cases = {
      {"empty text", "", "not valid JSON"},
      {"truncated", R"({"type": "map", "layers": [)", "not valid JSON"},
      {"an array", "[1, 2]", "top level"},
      {"not a map", R"({"type": "tileset"})", "not a Tiled map"},
      {"isometric", R"({"type": "map", "orientation": "isometric", "layers": []})", "orthogonal"},
      {"no layers", R"({"type": "map"})", "no layer list"},
      {"layers not a list", R"({"type": "map", "layers": 3})", "no layer list"},
      {"object layer without objects", R"({"type": "map", "layers": [{"type": "objectgroup"}]})", "no object list"},
      {"layer name with controls", R"({"type": "map", "layers": [{"type": "objectgroup", "name": "\u001b[2J"}]})",
       "layer \\x1b[2J has no object list"},  // shown escaped, never raw in the log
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
  // Only TiledError is caught, so an exception of another type, such as one from a JSON library,
  // escapes and fails the test. A row that parses is reported and the loop goes on to the next
  // one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      parseTiledMap(c.json, "bad");
      ADD_FAILURE() << "parsed";
    } catch (const TiledError& e) {
      std::string msg = e.what();
      // The map name is checked for every row, since the message is what tells a reader of the log
      // which map is broken.
      EXPECT_NE(msg.find("map bad"), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
    }
  }
}

TEST(TiledMap, MissingFileIsAnError) {
  EXPECT_THROW(engine::loadTiledMap(engine::Assets(), "/nonexistent/map.tmj", "nowhere"), TiledError);
}

// Numbers that do not fit the float or int they become, or that put an
// object outside the world, are refused naming the map, the object and the
// field; Box2D would otherwise get non-finite positions and abort.
TEST(TiledMap, OutOfRangeNumbersAreRefusedNamingTheField) {
  struct Case {
    const char* what;
    std::string objects;
    std::string mapExtra;
    const char* expect;
  };
  // Builds a one-entry "properties" member with the trailing comma it needs in front of "layers".
  // The value is pasted in as bare JSON, so 1e-300 reaches the parser as a number and not as text.
  auto prop = [](const char* name, const char* value) {
    return std::string(R"("properties": [{"name": ")") + name + R"(", "type": "float", "value": )" + value + "}], ";
  };
  // Two limits are told apart. 1e39 is a valid double but above the largest float, about 3.4e38,
  // so it is "out of range"; 1e30 fits a float and is refused only because the object would reach
  // outside the world. For ints, 2147483648 is one more than the largest 32-bit value.
  const std::vector<Case> cases = {
      {"x beyond a float", R"({"id": 4, "x": 1e308})", "", "object 4: \"x\" is out of range"},
      {"y beyond a float", R"({"id": 4, "y": -1e39})", "", "object 4: \"y\" is out of range"},
      {"width beyond a float", R"({"id": 4, "width": 1e300})", "", "object 4: \"width\" is out of range"},
      {"rotation beyond a float", R"({"id": 4, "rotation": 1e300})", "", "object 4: \"rotation\" is out of range"},
      {"x outside the world", R"({"id": 4, "x": 320001})", "", "object 4: \"x\" lies outside the world"},
      {"y outside the world", R"({"id": 4, "y": -320001})", "", "object 4: \"y\" lies outside the world"},
      {"width reaching outside", R"({"id": 4, "x": 0, "width": 1e30})", "",
       "object 4: \"width\" lies outside the world"},
      {"height reaching outside", R"({"id": 4, "height": 9.007e15})", "", "object 4: \"height\" lies outside the world"},
      {"polygon point beyond a float", R"({"id": 4, "polygon": [{"x":0,"y":0},{"x":1e39,"y":0},{"x":0,"y":1}]})", "",
       "object 4: \"polygon\" is out of range"},
      {"polygon point outside", R"({"id": 4, "polygon": [{"x":0,"y":0},{"x":1e7,"y":0},{"x":0,"y":1}]})", "",
       "object 4: \"polygon\" lies outside the world"},
      {"id beyond an int", R"({"id": 1000000000000})", "", "\"id\" does not fit"},
      {"tiny scale", "", prop("pixelsperunit", "1e-300"), "\"pixelsperunit\" must be from 0.01 to 100000"},
      {"huge scale", "", prop("pixelsperunit", "1e300"), "\"pixelsperunit\" must be from"},
      {"origin x far out", "", prop("originx", "1e300"), "\"originx\" lies outside the world"},
      {"origin y far out", "", prop("originy", "-10001"), "\"originy\" lies outside the world"},
      {"map width beyond an int", "", R"("width": 1e300, )", "\"width\" does not fit"},
      {"map height beyond an int", "", R"("height": -3e9, )", "\"height\" does not fit"},
      {"tile width beyond an int", "", R"("tilewidth": 1e10, )", "\"tilewidth\" does not fit"},
      {"tile height beyond an int", "", R"("tileheight": 2147483648, )", "\"tileheight\" does not fit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string json = R"({"type": "map", "nextobjectid": 50, )" + c.mapExtra +
                       R"("layers": [{"name": "l", "type": "objectgroup", "objects": [)" + c.objects + "]}]}";
    try {
      parseTiledMap(json, "far");
      ADD_FAILURE() << "parsed";
    } catch (const TiledError& e) {
      // Stricter than a search for the fragment alone: the expected text must follow the map name
      // directly, so nothing may come between them.
      EXPECT_NE(std::string(e.what()).find(std::string("map far: ") + c.expect), std::string::npos) << e.what();
    }
  }
  // nextobjectid beyond an int is refused too (it would be undefined to convert).
  EXPECT_THROW(parseTiledMap(R"({"type": "map", "nextobjectid": 1e19, "layers": []})", "far"), TiledError);
  // The edge of the world is still inside it.
  auto edge = parseTiledMap(R"({"type": "map", "nextobjectid": 9, "properties": [
      {"name": "pixelsperunit", "type": "float", "value": 1}, {"name": "originx", "type": "float", "value": -10000}],
      "layers": [{"type": "objectgroup", "objects": [{"id": 1, "x": 0, "width": 20000}]}]})",
                            "edge");
  // At 1 pixel per unit the object runs from -10000 to -10000 + 20000 = 10000, both exactly on the
  // limit, and its centre is at 0. A check that excluded the limit itself would make the parse
  // above throw.
  EXPECT_FLOAT_EQ(edge.centreOf(edge.layers[0].objects[0]).x, 0.0f);
}

// Arguments after the name are the fallback, the lowest and the highest value allowed. Both a
// present value and the fallback are read, and -100 shows that the lower bound is included.
TEST(TiledMap, WholePropertiesMustFitTheirRange) {
  auto withLvl = [](const char* value) {
    return parseTiledMap(std::string(R"({"type": "map", "properties": [{"name": "lvl", "type": "int", "value": )") +
                             value + "}], \"layers\": []}",
                         "lv");
  };
  EXPECT_EQ(withLvl("3").wholeProperty("lvl", 0, -100, 100), 3);
  EXPECT_EQ(withLvl("3").wholeProperty("other", 7, -100, 100), 7);
  EXPECT_EQ(withLvl("-100").wholeProperty("lvl", 0, -100, 100), -100);
  // 101 is just past the upper bound, while the others do not fit an int at all and have to be
  // refused before any conversion.
  for (const char* bad : {"1e300", "-1e300", "101", "2147483648"}) {
    SCOPED_TRACE(bad);
    try {
      // The map itself parses even with such a value; the range is checked only when the property
      // is read, because only the caller knows the bounds.
      withLvl(bad).wholeProperty("lvl", 0, -100, 100);
      ADD_FAILURE() << "accepted";
    } catch (const TiledError& e) {
      // The whole message is compared, so an error from parsing instead of from the range check
      // would not pass.
      EXPECT_EQ(std::string(e.what()), "map lv: property \"lvl\" must be a number from -100 to 100");
    }
  }
}

TEST(TiledMap, AFileTooLargeForAMapIsNotRead) {
  // The process id keeps test runs that go on at the same time from writing to one another's file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zubly-big-map-" + std::to_string(::getpid()))).string();
  {
    // The stream lives in its own block so that it is flushed and closed before the map is loaded.
    std::ofstream out(path, std::ios::binary);
    // The filler alone is as long as the limit, and the JSON around it takes the file over. The
    // text is well formed, so its size is the only reason to refuse it.
    out << R"({"type": "map", "layers": [], "junk": ")" << std::string(engine::tiled_limits::kFileBytes, 'x') << "\"}";
  }
  try {
    engine::loadTiledMap(engine::Assets(), path, "huge");
    ADD_FAILURE() << "loaded";
  } catch (const TiledError& e) {
    EXPECT_NE(std::string(e.what()).find("map huge: cannot read"), std::string::npos) << e.what();
  }
  // ADD_FAILURE does not leave the test, so the file is removed whether the load was refused or
  // not.
  std::filesystem::remove(path);
  EXPECT_THROW(engine::loadTiledMap(engine::Assets(), "/dev/zero", "device"), TiledError);  // never read for ever
}
