#include "scenes/menu/hero_stage.h"

#include "menu/menu_captions.h"
#include "platform/game.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/prefabs/tuning.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/save_files.h"

namespace zubly::menu_ui {

namespace {

using engine::Anchor;
using ui::ArtFrame;
using ui::Place;

constexpr int L = kScreenLayer;
// The hero is drawn as in a battle, the hats at their carry places, at this
// many canvas units per metre; facing left, as its art does.
constexpr float kUnitsPerMetre = 330;
constexpr float kStageX = -28;  // between the status cards and the wardrobe on a 4:3 screen
constexpr ArtFrame kPodium{{340, 150}, 0.85f};
constexpr float kPodiumY = -216;
// The hero's feet stand on the podium's top surface, at (170, 40) of its art.
constexpr float kFeetY = kPodiumY + (150.0f / 2 - 40) * kPodium.scale;
constexpr ArtFrame kPlate{{420, 76}, 0.85f};
constexpr float kPlateY = -318;
// Sized to fit beside the play button on a 4:3 screen; its tail points
// down-left at the hero's head.
constexpr ArtFrame kBubble{{540, 230}, 0.68f};
constexpr engine::Vec2 kBubbleAt{kStageX + 160, 176};
constexpr size_t kGreeting = 2;  // "I like you. Let's play?"

engine::Object& heroPicture(engine::Game& game, HeroStage& s) {
  const engine::Vec2 size = tuning::kHeroSpriteSize * kUnitsPerMetre;
  const engine::Vec2 at{kStageX, kFeetY + size.y / 2};
  engine::Object& hero = ui::image(game, "hero", "art/fighters/zubly_stand.svg", Place{at, size, Anchor::Center, L});
  for (size_t i = 0; i < loadout::kHats.size(); ++i) {
    const loadout::Hat& h = loadout::kHats[i];
    const float side = h.size * kUnitsPerMetre;
    engine::Object& hat = ui::image(
        game, h.name, h.art,
        Place{{h.carry.leftX * kUnitsPerMetre, h.carry.y * kUnitsPerMetre}, {side, side}, Anchor::Center, L}, &hero);
    hat.setActive(h.number == defaults::kHat);
    s.hats[i] = hat.ref();
  }
  return hero;
}

}  // namespace

HeroStage buildHeroStage(engine::Game& game) {
  HeroStage s;
  // Made first, so a tall hat is drawn over the bubble's edge on a narrow screen.
  engine::Object& bubble = ui::image(game, "bubble", "art/menu/speech_bubble.svg",
                                     Place{kBubbleAt, kBubble.size(), Anchor::Center, L});
  // Until the start-up draws a line in the stored language: a readable one.
  engine::Object& line = ui::label(game, "zublytext", captions::kSpeechEnglish[kGreeting], kBubble.font(28),
                                   kBubble.place(34, 20, 472, 136, L), &bubble);
  inkText(line);
  s.zublytext = line.ref();
  s.bubble = bubble.ref();
  ui::image(game, "podium", "art/menu/podium.svg", Place{{kStageX, kPodiumY}, kPodium.size(), Anchor::Center, L});
  s.hero = heroPicture(game, s).ref();
  engine::Object& plate = ui::image(game, "nicknameplate", "art/menu/nickname_plate.svg",
                                    Place{{kStageX, kPlateY}, kPlate.size(), Anchor::Center, L});
  s.text2 =
      oneLine(ui::label(game, "text2", defaults::kNickname, kPlate.font(26), kPlate.place(52, 14, 316, 48, L), &plate)).ref();
  return s;
}

}  // namespace zubly::menu_ui
