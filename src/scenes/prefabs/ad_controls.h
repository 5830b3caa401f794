#pragma once
// The menu's advertising controls: the "watch an ad" button with the coins
// it has earned (the label tagged "coin"), and the hat-advertisement panel
// (tagged "Adpanel") whose button offers the hats for a video.
namespace engine {
class Game;
}

namespace zubly {

void buildAdControls(engine::Game& game);

}  // namespace zubly
