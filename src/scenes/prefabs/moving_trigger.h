#pragma once
// A trigger that code moves by setting its place (a blade, a runner): a
// kinematic body without gravity of its own, carrying one trigger circle,
// so that it neither falls nor joins the body of an object it sits under.
namespace engine {
class Object;
}

namespace zubly {

void addMovingTrigger(engine::Object& o, float radius, int layer);  // radius in m

}  // namespace zubly
