/*
 * Draws the tumble and sets the heading once at start-up, then applies both every frame.
 */
#include "arena/listok.h"

#include "platform/game.h"

namespace zubly {

void listok::onStart() {
  engine::Random& rnd = game().random();
  rotateX = rnd.range(0.0f, 2.0f);
  rotateY = rnd.range(0.0f, 3.0f);
  rotateZ = rnd.range(0.0f, 1.0f);
  direction = {Napravlenie, 1, 0};
}

void listok::onFrame() {
  const engine::Vec3 p = object().position();
  // Subtracting {1, 1, 0} leads down and left; the target lies about 1.41 units away, which caps a
  // single step.
  object().setPosition(engine::moveTowards(p, p - direction, speed + game().frameTime()));
  object().setRotation(object().rotation() + engine::Vec3{rotateX, rotateY, rotateZ});
}

}  // namespace zubly
