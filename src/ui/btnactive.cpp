/*
 * Looks up the audio source at creation, then on release activates the wired object and plays the
 * click.
 */
#include "ui/btnactive.h"

#include "platform/object.h"
#include "ui/click_sound.h"

namespace zubly {

void btnactive::onCreate() { source_ = object().get<engine::AudioSource>(); }

void btnactive::onPointerUp() {
  if (engine::Object* o = visible.get()) o->setActive(true);
  playClick(source_, click);
}

}  // namespace zubly
