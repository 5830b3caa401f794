/*
 * Each frame turns the hero's health into a share of the starting health for the bar and into text
 * for the label.
 */
#include "ui/herohealth.h"

#include <algorithm>
#include <string>

#include "fighters/hero.h"
#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"
#include "ui/health_fill.h"

namespace zubly {

void herohealth::onStart() {
  if (engine::Object* f = fill.get())
    if (auto* rect = f->get<engine::UiRect>()) fullWidth_ = rect->size.x;
}

void herohealth::onFrame() {
  const engine::Object* h = hero.get();
  const zubly::hero* fighter = h ? h->get<zubly::hero>() : nullptr;
  // A missing hero reads as 0, just like a dead one, so the bar empties.
  const int points = fighter ? std::max(0, fighter->health()) : 0;
  if (engine::Object* f = fill.get())
    showHealthShare(*f, fullWidth_, static_cast<float>(points) / static_cast<float>(hero::kStartLive));
  // Rewrites the label only on a change; shown_ starts at -1, which points never equals, so the
  // first frame gets past this.
  if (points == shown_) return;
  shown_ = points;
  if (engine::Object* l = label.get())
    if (auto* text = l->get<engine::TextLabel>()) text->text = std::to_string(points);
}

}  // namespace zubly
