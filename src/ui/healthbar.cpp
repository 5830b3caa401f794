/*
 * Each frame reads the bot, toggles bar and arrow together and, while it lives, moves this object
 * above it and resizes the fill.
 */
#include "ui/healthbar.h"

#include "fighters/bot.h"
#include "platform/object.h"
#include "platform/render/sprite.h"
#include "ui/health_fill.h"

namespace zubly {

namespace {

void show(const engine::ObjectRef& ref, bool shown) {
  if (engine::Object* o = ref.get()) o->setActive(shown);
}

}  // namespace

void healthbar::onStart() {
  // Taken before the first frame resizes the fill; a later reading could mistake a shrunken width
  // for the full one.
  if (engine::Object* f = fill.get())
    if (auto* sprite = f->get<engine::Sprite>()) fullWidth_ = sprite->size.x;
}

void healthbar::onFrame() {
  const engine::Object* b = bot.get();
  const zubly::bot* fighter = b && b->shown() ? b->get<zubly::bot>() : nullptr;
  const bool alive = fighter && !fighter->isDead();
  show(bar, alive);
  show(arrow, alive);
  // Past this point b is not null, since alive needs a fighter found on it.
  if (!alive) return;
  const engine::Vec3 p = b->position();
  // Keeps this object's own z, so its depth does not follow the bot's.
  object().setPosition({p.x + kAbove.x, p.y + kAbove.y, object().position().z});
  if (engine::Object* f = fill.get())
    showHealthShare(*f, fullWidth_, static_cast<float>(fighter->health()) / static_cast<float>(bot::kStartLive));
}

}  // namespace zubly
