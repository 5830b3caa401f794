#include "platform/ahead/preparer.h"

namespace engine {

// A web build without threads has no worker to give work to.
std::shared_ptr<Preparer> makePreparer() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return makeSlicedPreparer();
#else
  return makeThreadedPreparer();
#endif
}

}  // namespace engine
