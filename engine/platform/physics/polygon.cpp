/*
 * Cuts an outline into convex pieces of at most eight corners. triangulate first makes the winding
 * counter-clockwise, because isConvex, the reflex-corner check and inside all read a positive
 * cross product as a left turn. A small convex outline comes back whole; others lose one ear at a
 * time.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"

namespace engine {

// Twice the signed area of triangle o, a, b: (0,0), (1,0), (0,1) gives 1, and swapping a and b
// gives -1.
static float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

static float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2& u = p[i];
    const Vec2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

static bool isConvex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i)
    if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
  return true;
}

static bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> p) {
  if (p.size() < 3) return {};
  if (signedArea(p) < 0) std::reverse(p.begin(), p.end());  // counter-clockwise
  if (p.size() <= 8 && isConvex(p)) return {p};
  std::vector<std::vector<Vec2>> out;
  // Ear clipping: O(n²), fine for level outlines of a few dozen points.
  size_t guard = p.size() * p.size();
  while (p.size() > 3 && guard--) {
    bool clipped = false;
    for (size_t i = 0; i < p.size(); ++i) {
      Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      if (cross(a, b, c) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (const Vec2& q : p)
        if (!(q == a || q == b || q == c) && inside(q, a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.push_back({a, b, c});
      // Only the tip b goes, so a and c become neighbours and each pass leaves one corner fewer.
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple polygon: keep what was cut
  }
  if (p.size() == 3 && std::fabs(signedArea(p)) > 0) out.push_back(p);
  return out;
}

}  // namespace engine
