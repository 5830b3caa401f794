/*
 * Builds the hidden wardrobe panel and hands back refs to the parts that are used later. A grid of
 * hat buttons comes first, one per entry of kHats, each tied to the hats on the hero stage; the
 * hat offer is then laid over the lower rows. Positions are written in the artwork's own view-box
 * units and turned into canvas places by ArtFrame, with one scale for panel, slots and offer.
 */
#include "scenes/menu/wardrobe_panel.h"

#include <string>

#include "menu/adhat.h"
#include "menu/hats.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/vocabulary.h"
#include "ui/shown_mirror.h"

namespace zubly::menu_ui {

namespace {

using engine::Anchor;
using ui::ArtFrame;
using ui::Place;

constexpr int L = kPanelLayer;
constexpr ArtFrame kPanel{{600, 640}, 0.66f};
constexpr ArtFrame kOffer{{540, 270}, kPanel.scale};
constexpr ArtFrame kSlotArt{{120, 120}, kPanel.scale};
constexpr int kColumns = 4;
// The grid's first slot and the step between slots, view-box units.
constexpr float kSlotX = 39, kSlotY = 180, kSlotStep = 134;

// `index` counts from 0 and picks the grid cell, the kHats entry and the stage's hat alike, so
// those two lists must keep the same order; object names use h.number instead. Index 5 is column
// 1, row 1: x = 39 + 134 = 173, y = 180 + 134 = 314.
void hatButton(engine::Game& game, engine::Object& panel, int index, const HeroStage& stage) {
  const loadout::Hat& h = loadout::kHats[static_cast<size_t>(index)];
  const float x = kSlotX + kSlotStep * static_cast<float>(index % kColumns);
  const float y = kSlotY + kSlotStep * static_cast<float>(index / kColumns);
  const std::string n = std::to_string(h.number);
  engine::Object& slot = ui::button(game, "hatbtn" + n, "art/menu/hat_slot.svg",
                                    kPanel.place(x, y, kSlotArt.viewBox.x, kSlotArt.viewBox.y, L), "", &panel);
  engine::Object& chosen = ui::image(game, "hatchosen" + n, "art/menu/hat_slot_selected.svg",
                                     Place{{0, 0}, kSlotArt.size(), Anchor::Center, L}, &slot);
  ui::image(game, "haticon" + n, h.art, kSlotArt.place(18, 16, 84, 84, L), &slot);
  chosen.setActive(false);
  // The mirror sits on the worn hat, not on the slot; with no worn hat none is added and the frame
  // stays hidden.
  if (engine::Object* worn = stage.hats[static_cast<size_t>(index)].get())
    worn->add<ShownMirror>().target = chosen.ref();

  auto& button = slot.add<hats>();
  button.hat = h.number;
  button.hats = stage.hats;
  button.click = game.clips().get("click");
  giveClickSource(slot);
}

// Over the lower two rows of slots: the hats beneath cannot be pressed
// while it is shown.
void hatOffer(engine::Game& game, engine::Object& panel, Wardrobe& w) {
  // Spans y 306 to 576 of the panel, covering the slot rows at 314 and 448; the first row ends at
  // 300 and stays clear.
  engine::Object& offer = ui::panel(game, "adhat", "art/menu/hat_ad_panel.svg",
                                    kPanel.place(30, 306, kOffer.viewBox.x, kOffer.viewBox.y, L), &panel);
  offer.setTag(tags::kAdPanel);
  offer.add<adhat>().adhat2 = offer.ref();
  w.textad = captionLabel(game, &CaptionLabels::textad, kOffer.font(24), kOffer.place(220, 38, 292, 122, L), &offer).ref();
  engine::Object& watch = ui::button(game, "adhatbtn", "art/ui/button_green.svg", kOffer.place(272, 172, 186, 62, L),
                                     "", &offer);
  w.btntextad = captionLabel(game, &CaptionLabels::btntextad, kOffer.font(26),
                             Place{{0, 0}, watch.get<engine::UiRect>()->size, Anchor::Center, L}, &watch)
                    .ref();
  giveClickSource(watch);
  w.adbutton = watch.ref();
  w.adhat = offer.ref();
}

}  // namespace

Wardrobe buildWardrobe(engine::Game& game, const HeroStage& stage) {
  Wardrobe w;
  engine::Object& panel = ui::panel(game, "wardrobe", "art/menu/wardrobe_panel.svg",
                                    Place{{-(kEdge + kPanel.size().x / 2), -10}, kPanel.size(), Anchor::Right, L});
  ui::image(game, "wardrobeicon", "art/ui/icon_hat.svg", kPanel.around(300, 35, 52, L), &panel);
  w.hats = captionLabel(game, &CaptionLabels::hats, kPanel.font(26), kPanel.place(30, 94, 540, 54, L), &panel).ref();
  for (int i = 0; i < loadout::kHatCount; ++i) hatButton(game, panel, i, stage);
  // Slots and offer share layer L, so the offer is built after the slots it has to cover.
  hatOffer(game, panel, w);
  w.close = closeButton(game, "closewardrobe", kPanel.around(562, 44, 76, L), panel, nullptr).ref();
  panel.setActive(false);
  w.panel = panel.ref();
  return w;
}

}  // namespace zubly::menu_ui
