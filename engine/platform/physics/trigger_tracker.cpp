#include "platform/physics/trigger_tracker.h"

#include <algorithm>

#include "platform/physics/physics_world.h"

namespace engine {

namespace {

bool live(const b2Fixture* f) {
  const FixtureInfo* info = fixtureInfo(f);
  return info && info->enabled && f->GetBody()->IsEnabled();
}

bool overlaps(const b2Fixture* a, const b2Fixture* b) {
  for (int ca = 0; ca < a->GetShape()->GetChildCount(); ++ca)
    for (int cb = 0; cb < b->GetShape()->GetChildCount(); ++cb)
      if (b2TestOverlap(a->GetShape(), ca, b->GetShape(), cb, a->GetBody()->GetTransform(), b->GetBody()->GetTransform()))
        return true;
  return false;
}

}  // namespace

// The broad phase's tree is not asked: a query with a trigger as large as
// the camera's area visits most of it, every step. The candidates are the
// live non-dynamic fixtures, listed once a step with their boxes and
// filters; a pair is decided by the exact overlap test, as it was after a
// query, so the same pairs are found.
void TriggerTracker::update(b2World& world, std::vector<ContactEvent>& out) {
  std::vector<Pair>& now = now_;
  now.clear();
  candidates_.clear();
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      if (!live(f)) continue;
      b2AABB box = f->GetAABB(0);
      for (int c = 1; c < f->GetShape()->GetChildCount(); ++c) box.Combine(f->GetAABB(c));
      candidates_.push_back(
          {f, body, grownForOverlap(box), f->GetFilterData(), f->IsSensor(), body->GetType() == b2_kinematicBody});
    }
  }
  for (const Candidate& k : candidates_) {
    if (!k.kinematic) continue;
    for (const Candidate& o : candidates_) {
      if (o.body == k.body || (!k.sensor && !o.sensor)) continue;
      if (!filtersMeet(k.filter, o.filter)) continue;
      if (!b2TestOverlap(k.box, o.box) || !overlaps(k.fixture, o.fixture)) continue;
      uint64_t ia = fixtureInfo(k.fixture)->colliderId, ib = fixtureInfo(o.fixture)->colliderId;
      now.push_back(ia < ib ? Pair{ia, ib, k.fixture, o.fixture} : Pair{ib, ia, o.fixture, k.fixture});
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
