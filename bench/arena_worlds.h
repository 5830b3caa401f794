#pragma once
// Small game worlds for timing the engine alone: an arena of static
// platforms with fighters and a swarm of shots, and kinematic props with
// triggers strewn over it or piled on one spot.
#include <memory>

#include "platform/game.h"

namespace bench {

// `platforms` static platforms, `fighters` dynamic bodies, `shots` fast
// triggers flying both ways.
std::unique_ptr<engine::Game> arena(int platforms, int fighters, int shots);

// 120 platforms and `count` kinematic props, each a round trigger on one
// layer that meets itself: strewn over the arena or all on one spot (every
// pair touching); `moving`: each is moved 1 mm back and forth every frame.
std::unique_ptr<engine::Game> kinematicProps(int count, bool piled, bool moving);

}  // namespace bench
