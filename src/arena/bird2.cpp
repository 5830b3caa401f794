/*
 * Leaves the whole burst to burstAway, so the bird itself keeps no state.
 */
#include "arena/bird2.h"

#include "arena/burst.h"
#include "arena/prop_tags.h"
#include "platform/object.h"

namespace zubly {

void bird2::onTriggerEnter(engine::Object& other) {
  if (proptags::tagIn(other.tag(), proptags::kAnyShot)) burst::burstAway(object(), blood, kBloodCopies);
}

}  // namespace zubly
