#pragma once
// The pictures a scene will ask for, listed before it is shown: the scene is
// built into a scratch game whose services touch nothing outside it (a copy
// of the data folder, no network, work prepared ahead never run, silence),
// and its art read from there. What the scene's behaviours do as they start
// (saves written, a probe begun) happens to the scratch game only.
#include <string>
#include <vector>

#include "platform/render/art_ahead.h"

namespace engine {
class Canvas;
class Game;
}  // namespace engine

namespace zubly {

// `scene` as it would be built now in `game` (the same saves), listed at
// `canvas`'s size. Empty when it cannot be built.
std::vector<engine::ArtSize> sceneArtList(const engine::Game& game, const std::string& scene,
                                          const engine::Canvas& canvas);

}  // namespace zubly
