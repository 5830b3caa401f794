#include "platform/component_kind.h"

namespace engine::detail {

ComponentKind newComponentKind() {
  static std::atomic<ComponentKind> next{1};  // 0: not yet added to an object
  return next++;
}

}  // namespace engine::detail
