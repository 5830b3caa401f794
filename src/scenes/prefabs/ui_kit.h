#pragma once
// Small builders for screen objects, shared by the scenes: panels, buttons
// with captions, labels and icons. Sizes and positions are canvas units.
#include <string>

#include "platform/math.h"
#include "platform/ui/canvas.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly::ui {

struct Place {
  engine::Vec2 at;  // from the anchor (roots) or the parent's centre
  engine::Vec2 size;
  engine::Anchor anchor = engine::Anchor::Center;
  int layer = 0;
};

// An object with a UiRect at `place`, under `parent` if given.
engine::Object& element(engine::Game& game, const std::string& name, const Place& place,
                        engine::Object* parent = nullptr);
engine::Object& image(engine::Game& game, const std::string& name, const std::string& art, const Place& place,
                      engine::Object* parent = nullptr);
engine::Object& label(engine::Game& game, const std::string& name, const std::string& text, float fontSize,
                      const Place& place, engine::Object* parent = nullptr);
// A pressable picture with an optional caption (a child label "caption").
engine::Object& button(engine::Game& game, const std::string& name, const std::string& art, const Place& place,
                       const std::string& caption = "", engine::Object* parent = nullptr);

}  // namespace zubly::ui
