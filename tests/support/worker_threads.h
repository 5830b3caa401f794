#pragma once
// The desktop's way of preparing work ahead (a worker thread per piece of
// work), for suites that start such work themselves.
#include <memory>

#include "platform/ahead/preparer.h"

namespace zubly::test {

inline engine::Preparer& workerThreads() {
  static const std::shared_ptr<engine::Preparer> preparer = engine::makeThreadedPreparer();
  return *preparer;
}

}  // namespace zubly::test
