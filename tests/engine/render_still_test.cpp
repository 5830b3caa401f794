// A frame that would draw what the last drawn one did is not drawn again:
// a still scene costs no drawing, and anything that changes what is seen
// (a move, a text, a pressed button, a blinking caret, a new picture) draws.
#include <gtest/gtest.h>

#include "platform/render/texture_cache.h"
#include "platform/ui/widgets.h"
#include "render_test_support.h"

using namespace render_test;
using engine::Object;

TEST(RenderStill, OnlyAFrameThatChangesSomethingIsDrawn) {
  Target target(320, 180);
  ASSERT_TRUE(target.ok());
  engine::Game game;
  game.log().setEcho(false);
  engine::Object& cam = addCamera(game);
  Object& square = addSprite(game, "red_square.svg", {0, 0, 0});
  Object& label = game.create("label");
  label.add<engine::UiRect>(engine::Vec2{300, 60});
  auto& text = label.add<engine::TextLabel>("Coins", 30.0f);
  Object& button = game.create("button");
  button.add<engine::UiRect>(engine::Vec2{100, 100}, engine::Anchor::BottomLeft);
  button.add<engine::Sprite>(fixture("blue_square.svg"), engine::Vec2{100, 100});
  auto& press = button.add<engine::Button>();
  engine::Renderer& r = target.renderer();
  auto draws = [&] { return r.draw(game, target.canvas()); };

  ASSERT_TRUE(draws());
  EXPECT_FALSE(draws()) << "nothing changed";
  EXPECT_FALSE(draws());
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a sprite moves",
       [&] {
         square.setPosition({0.5f, 0, 0});
       }},
      {"the camera moves",
       [&] {
         cam.setPosition({0, 1, -10});
       }},
      {"a text changes", [&] { text.text = "Coins: 1000"; }},
      {"a button is pressed", [&] { press.onPointerDown(); }},
      {"a colour changes",
       [&] {
         square.get<engine::Sprite>()->color = {1, 0.5f, 0.5f, 1};
       }},
      {"an object hides", [&] { square.setActive(false); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
  }
  // Forced (the window's content was lost): drawn though nothing changed.
  EXPECT_TRUE(r.draw(game, target.canvas(), true));
  // The same pictures under new textures (the caches were emptied and
  // filled again): drawn, since a freed texture's address can come back.
  r.prepare(game, target.canvas());
  r.textures().freeUnusedSince(r.textures().frame() + 1);
  EXPECT_TRUE(draws());
}

TEST(RenderStill, TheCaretsBlinkIsAChange) {
  Target target(320, 180);
  ASSERT_TRUE(target.ok());
  engine::Game game;
  game.log().setEcho(false);
  Object& field = game.create("name");
  field.add<engine::UiRect>(engine::Vec2{300, 60});
  field.add<engine::InputField>().setFocused(true);
  engine::Renderer& r = target.renderer();
  int drawn = 0;
  for (int frame = 0; frame < 120; ++frame) {  // two seconds: the caret blinks twice
    drawn += r.draw(game, target.canvas());
    game.frame();
  }
  EXPECT_GE(drawn, 4);   // each blink on and off
  EXPECT_LE(drawn, 10);  // and nothing in between
}
