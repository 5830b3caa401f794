/*
 * On release, shows the rewarded video under the reason dounlecoin registers for.
 */
#include "battle_end/doublevideo.h"

#include "rewards/show_rewarded.h"
#include "state/vocabulary.h"

namespace zubly {

void doublevideo::onPointerUp() { showRewardedVideo(game(), reasons::kDouble); }

}  // namespace zubly
