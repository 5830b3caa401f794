#pragma once
// The hero of a battle map with its guns armed: the hero prefab wired to the
// battle's control buttons and camera, each gun object given its behaviour
// and its shot templates.
#include "platform/math.h"
#include "platform/object_ref.h"

namespace zubly {

struct MapContext;

engine::ObjectRef buildArmedHero(MapContext& context, engine::Vec2 at);

}  // namespace zubly
