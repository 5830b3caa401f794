#pragma once
// Health where a player sees it: the hero's in the HUD's top-left corner (a
// heart, a bar and the number), and for each bot a bar over it and an arrow
// at the screen's edge that points to it while it is out of view.
#include <string>

#include "platform/object_ref.h"

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly {

// The HUD's part; its `herohealth` is given the hero once the hero exists.
engine::Object& buildHeroHealth(engine::Game& game);
void showHeroHealth(engine::Object& display, const engine::ObjectRef& hero);

// The bar and the arrow of one bot; `color` is the bot's ("red" or "green").
engine::Object& buildBotHealth(engine::Game& game, const engine::ObjectRef& bot, const std::string& color);

}  // namespace zubly
