#include "platform/physics/trigger_tracker.h"

#include <algorithm>

#include "platform/physics/physics_world.h"

namespace engine {

namespace {

bool live(const b2Fixture* f) {
  const FixtureInfo* info = fixtureInfo(f);
  return info && info->enabled && f->GetBody()->IsEnabled();
}

bool nonDynamic(const b2Fixture* f) { return f->GetBody()->GetType() != b2_dynamicBody; }

bool overlaps(const b2Fixture* a, const b2Fixture* b) {
  for (int ca = 0; ca < a->GetShape()->GetChildCount(); ++ca)
    for (int cb = 0; cb < b->GetShape()->GetChildCount(); ++cb)
      if (b2TestOverlap(a->GetShape(), ca, b->GetShape(), cb, a->GetBody()->GetTransform(), b->GetBody()->GetTransform()))
        return true;
  return false;
}

// Collects the fixtures whose fat AABBs touch a box.
struct Gather : b2QueryCallback {
  std::vector<b2Fixture*>& found;
  explicit Gather(std::vector<b2Fixture*>& into) : found(into) {}
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

}  // namespace

void TriggerTracker::update(b2World& world, std::vector<ContactEvent>& out) {
  std::vector<Pair>& now = now_;
  now.clear();
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      if (!live(f)) continue;
      b2AABB box = f->GetAABB(0);
      for (int c = 1; c < f->GetShape()->GetChildCount(); ++c) box.Combine(f->GetAABB(c));
      found_.clear();
      Gather g(found_);
      world.QueryAABB(&g, box);
      for (b2Fixture* other : found_) {
        if (other->GetBody() == body || !nonDynamic(other) || !live(other)) continue;
        if (!f->IsSensor() && !other->IsSensor()) continue;
        if (!filtersMeet(f, other) || !overlaps(f, other)) continue;
        uint64_t ia = fixtureInfo(f)->colliderId, ib = fixtureInfo(other)->colliderId;
        now.push_back(ia < ib ? Pair{ia, ib, f, other} : Pair{ib, ia, other, f});
      }
    }
  }
  // In order, each pair once: the first found of a pair keeps its fixtures.
  std::stable_sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  auto contains = [](const std::vector<Pair>& sorted, const Pair& p) {
    return std::binary_search(sorted.begin(), sorted.end(), p);
  };
  for (const Pair& p : now)
    if (!contains(current_, p)) out.push_back({ContactEvent::TriggerEnter, contactSideOf(p.flo), contactSideOf(p.fhi)});
  // A pair whose collider was switched off or hidden ends without an exit.
  for (const Pair& p : current_)
    if (!contains(now, p) && live(p.flo) && live(p.fhi))
      out.push_back({ContactEvent::TriggerExit, contactSideOf(p.flo), contactSideOf(p.fhi)});
  current_.swap(now);
}

void TriggerTracker::forget(uint64_t colliderId) {
  std::erase_if(current_, [colliderId](const Pair& p) { return p.lo == colliderId || p.hi == colliderId; });
}

}  // namespace engine
