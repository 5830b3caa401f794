/*
 * Makes a new object with `Adcontrol` on each call, without looking for an earlier one.
 */
#include "scenes/prefabs/ad_service_prefab.h"

#include "platform/game.h"
#include "rewards/adcontrol.h"

namespace zubly {

void buildAdService(engine::Game& game) { game.create("Adcontrol").add<Adcontrol>(); }

}  // namespace zubly
