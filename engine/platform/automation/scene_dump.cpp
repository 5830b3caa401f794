/*
 * Walks the game's object list once, keeps its order, skips removed objects and turns each
 * remaining one into a JSON entry; the writer serialises that same value and hands the text to an
 * atomic file replace.
 */
#include "platform/automation/scene_dump.h"

#include "platform/game.h"
#include "platform/services/files.h"
#include "platform/ui/widgets.h"

namespace engine {

static nlohmann::ordered_json triple(Vec3 v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); }

static nlohmann::ordered_json dumpObject(const Object& o) {
  // Ordered JSON keeps insertion order, so the keys come out as written here, not sorted.
  nlohmann::ordered_json j = {
      {"name", o.name()},
      {"tag", o.tag()},
      {"shown", o.shown()},
      {"position", triple(o.position())},
      {"rotation", triple(o.rotation())},
  };
  // A widget's key is left out when the object lacks the widget, so no toggle differs from a
  // toggle that is off.
  if (auto* label = o.get<TextLabel>()) j["text"] = label->text;
  if (auto* toggle = o.get<Toggle>()) j["toggle"] = toggle->isOn;
  if (auto* dropdown = o.get<Dropdown>()) j["dropdown"] = dropdown->value;
  if (auto* field = o.get<InputField>()) j["input"] = field->text();
  return j;
}

nlohmann::ordered_json dumpScene(const Game& game) {
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  for (const Object* o : game.objects())
    if (!o->removed()) objects.push_back(dumpObject(*o));
  return {{"scene", game.sceneName()}, {"time", game.time()}, {"objects", std::move(objects)}};
}

bool writeSceneDump(const Game& game, const std::string& path) {
  std::string text = dumpScene(game).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return replaceFileAtomically(path, text + "\n");
}

}  // namespace engine
