#pragma once
// The wardrobe: eleven hat buttons ("hatbtn1" ... "hatbtn11") that dress the
// hero's picture, the caption over them, and the hat offer ("adhat", tagged
// "Adpanel") that covers the hats of the lower two rows until the hats are
// unlocked. It opens at the right of the screen, beside the hero.
#include "platform/object_ref.h"
#include "scenes/menu/hero_stage.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

struct Wardrobe {
  engine::ObjectRef panel;  // "wardrobe", hidden
  engine::ObjectRef hats;   // the caption
  engine::ObjectRef adhat;  // the hat offer
  engine::ObjectRef textad, btntextad;
  engine::ObjectRef adbutton;  // the offer's button, "adhatbtn"
  engine::ObjectRef close;     // "closewardrobe"
};

Wardrobe buildWardrobe(engine::Game& game, const HeroStage& stage);

}  // namespace zubly::menu_ui
