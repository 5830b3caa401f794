#pragma once
// The game's art, maps and fonts as the tests read them: the source tree's
// asset folder.
#include "platform/services/assets.h"

namespace zubly::test {

inline engine::Assets sourceAssets() { return engine::Assets(ZUBLY_ASSET_DIR); }

}  // namespace zubly::test
