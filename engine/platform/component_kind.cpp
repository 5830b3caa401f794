#include "platform/component_kind.h"

#include <atomic>
#include <vector>

namespace engine::detail {

ComponentKind newComponentKind() {
  static std::atomic<ComponentKind> next{1};  // 0: not yet added to an object
  return next++;
}

bool kindIsA(ComponentKind concrete, ComponentKind query, const Component& sample,
             bool (*test)(const Component&)) {
  enum : uint8_t { kUnknown, kYes, kNo };
  // Per thread, so games on different threads never share a table that grows.
  thread_local std::vector<std::vector<uint8_t>> answers;  // [concrete][query]
  if (concrete >= answers.size()) answers.resize(concrete + 1);
  std::vector<uint8_t>& row = answers[concrete];
  if (query >= row.size()) row.resize(query + 1, kUnknown);
  if (row[query] == kUnknown) row[query] = test(sample) ? kYes : kNo;
  return row[query] == kYes;
}

}  // namespace engine::detail
