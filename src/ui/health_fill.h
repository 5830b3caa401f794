#pragma once
// The fill of a health bar: it shrinks from the right as health falls (its
// left end stays put) and turns from green through yellow to red.
namespace engine {
class Object;
}

namespace zubly {

// `fullWidth` is the fill's width at full health (canvas units on the
// screen, world units in the world); `share` the health left, 0 to 1.
void showHealthShare(engine::Object& fill, float fullWidth, float share);

}  // namespace zubly
