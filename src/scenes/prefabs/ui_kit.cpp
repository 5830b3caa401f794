#include "scenes/prefabs/ui_kit.h"

#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets.h"

namespace zubly::ui {

engine::Object& element(engine::Game& game, const std::string& name, const Place& place, engine::Object* parent) {
  engine::Object& o = game.create(name, parent);
  auto& rect = o.add<engine::UiRect>(place.size, place.anchor);
  rect.layer = place.layer;
  o.setLocalPosition({place.at.x, place.at.y, 0});
  return o;
}

engine::Object& image(engine::Game& game, const std::string& name, const std::string& art, const Place& place,
                      engine::Object* parent) {
  engine::Object& o = element(game, name, place, parent);
  o.add<engine::Sprite>(art, place.size);
  return o;
}

engine::Object& label(engine::Game& game, const std::string& name, const std::string& text, float fontSize,
                      const Place& place, engine::Object* parent) {
  engine::Object& o = element(game, name, place, parent);
  o.add<engine::TextLabel>(text, fontSize);
  return o;
}

engine::Object& button(engine::Game& game, const std::string& name, const std::string& art, const Place& place,
                       const std::string& caption, engine::Object* parent) {
  engine::Object& o = image(game, name, art, place, parent);
  o.add<engine::Button>();
  if (!caption.empty()) {
    Place inner{{0, 0}, {place.size.x * 0.9f, place.size.y * 0.8f}, engine::Anchor::Center, place.layer};
    label(game, "caption", caption, place.size.y * 0.36f, inner, &o);
  }
  return o;
}

}  // namespace zubly::ui
