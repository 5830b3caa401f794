/*
 * Calls the page's zublyPersist hook, if the page defines one.
 */
#include "platform/web/browser_storage.h"

#include <emscripten.h>

namespace engine {

void persistBrowserStorage() {
  EM_ASM({
    if (Module.zublyPersist) Module.zublyPersist();
  });
}

}  // namespace engine
