/*
 * Shows and hides ResumeScreen objects through their active flag, passing over removed ones; one
 * press hides every shown screen, not just the first.
 */
#include "platform/ui/resume_screen.h"

#include "platform/game.h"

namespace engine {

void showResumeScreens(Game& game) {
  for (Object* o : game.objects())
    if (!o->removed() && o->get<ResumeScreen>()) o->setActive(true);
}

bool takeResumePress(Game& game) {
  bool took = false;
  for (Object* o : game.objects())
    if (!o->removed() && o->shown() && o->get<ResumeScreen>()) {
      o->setActive(false);
      took = true;
    }
  return took;
}

}  // namespace engine
