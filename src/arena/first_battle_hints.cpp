/*
 * Walks the player through the hints as a small state machine in step_. onFrame moves the step
 * forward from what it sees of the hero, portals and fire button, then showStep makes the panel,
 * arrows and caption match it. Steps never go back, and kStepCount means done. The outcome panels
 * are checked before all else, so finish also runs when the hero is gone or the hints are over.
 */
#include "arena/first_battle_hints.h"

#include <cmath>

#include "platform/game.h"
#include "platform/object.h"
#include "platform/ui/edge_pointer.h"
#include "platform/ui/widgets.h"
#include "state/save_access.h"
#include "state/save_files.h"

namespace zubly {

namespace {

void show(const engine::ObjectRef& ref, bool shown) {
  if (engine::Object* o = ref.get()) o->setActive(shown);
}

bool shown(const engine::ObjectRef& ref) {
  const engine::Object* o = ref.get();
  return o && o->shown();
}

}  // namespace

bool battleFinished(const engine::Game& game) { return saveFilesOf(game).exists(files::kBattleFinished); }

void FirstBattleHints::onStart() {
  // Remembered before any press: onFrame takes a different height as the button being held.
  if (const engine::Object* b = fireButton.get()) fireRest_ = b->position().y;
  showStep();
}

engine::Object* FirstBattleHints::nearestPortal(const engine::Object& from) const {
  engine::Object* best = nullptr;
  for (const engine::ObjectRef& ref : {portal, portal2}) {
    engine::Object* p = ref.get();
    if (!p) continue;
    // Compares distance in the plane, without depth. The strict test keeps portal on a tie, and a
    // missing portal is skipped, so null means there is neither.
    if (!best ||
        (p->position().xy() - from.position().xy()).length() < (best->position().xy() - from.position().xy()).length())
      best = p;
  }
  return best;
}

void FirstBattleHints::onFrame() {
  if (shown(win) || shown(gameover)) {
    finish();
    return;
  }
  const engine::Object* h = hero.get();
  if (!h || step_ == hints::kStepCount) return;
  const bool armed = shown(fireButton);
  if (step_ == hints::kToPortal || step_ == hints::kTakeGun) {
    engine::Object* target = nearestPortal(*h);
    // A gun in hand goes straight to the fire hint, even if the portal step was never completed.
    // Otherwise both offsets must be under 1.2: 1.0 across and 0.5 up counts as there, 1.3 across
    // does not.
    if (armed)
      step_ = hints::kFire;
    else if (step_ == hints::kToPortal && target && std::abs(target->position().x - h->position().x) < kAtPortal &&
             std::abs(target->position().y - h->position().y) < kAtPortal)
      step_ = hints::kTakeGun;
    if (engine::Object* a = arrow.get(); a && target) {
      // The arrow swings between 0.98 and 1.22 above the portal's centre (1.1 plus or minus 0.12)
      // and keeps its own depth.
      const float bob = kBob * std::sin(kBobRate * static_cast<float>(game().time()));
      const engine::Vec3 p = target->position();
      a->setPosition({p.x, p.y + kArrowAbove + bob, a->position().z});
    }
    if (engine::Object* e = edgeArrow.get())
      if (auto* pointer = e->get<engine::EdgePointer>(); pointer && target) pointer->target = target->ref();
  } else if (step_ == hints::kFire) {
    const engine::Object* b = fireButton.get();
    if (b && b->shown() && b->position().y != fireRest_) step_ = hints::kStepCount;  // held: the hint is done
  }
  showStep();
}

void FirstBattleHints::showStep() {
  const bool any = step_ < hints::kStepCount;
  const bool toPortal = step_ == hints::kToPortal || step_ == hints::kTakeGun;
  show(panel, any);
  show(arrow, toPortal);
  show(edgeArrow, toPortal);
  // Leaves before texts is indexed: kStepCount is one past its last entry.
  if (!any) return;
  if (engine::Object* c = caption.get())
    if (auto* label = c->get<engine::TextLabel>()) label->text = texts[static_cast<size_t>(step_)];
}

// A decided battle is a finished one: the hints go and never come back.
void FirstBattleHints::finish() {
  step_ = hints::kStepCount;
  showStep();
  if (written_) return;
  // Set before the write, because onFrame calls finish on each frame an outcome panel is shown. A
  // failed write is logged once and not tried again by this object.
  written_ = true;
  if (!saveFilesOf(game()).replace(files::kBattleFinished, "1"))
    game().log().write("the finished battle could not be noted: the first battle's hints will show again");
}

}  // namespace zubly
