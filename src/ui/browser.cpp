/*
 * On release, sets the wired objects active or inactive and plays the click through the audio
 * source looked up at creation.
 */
#include "ui/browser.h"

#include "platform/object.h"
#include "rewards/show_rewarded.h"
#include "state/vocabulary.h"
#include "ui/click_sound.h"

namespace zubly {

static void setShown(const engine::ObjectRef& ref, bool active) {
  if (engine::Object* o = ref.get()) o->setActive(active);
}

void browser::onCreate() { source_ = object().get<engine::AudioSource>(); }

void browser::onPointerUp() {
  setShown(hero, ishero);
  // Comes before the two hides, so an object wired to both ends up hidden.
  setShown(visible, true);
  setShown(notvisible, false);
  setShown(notvisible2, false);
  playClick(source_, click);
}

void browser::HideAdPanel() { showRewardedVideo(game(), reasons::kGame); }

}  // namespace zubly
