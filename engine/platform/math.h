#pragma once
// Small value types shared by the engine and the game. World units are metres;
// angles are degrees unless a name says otherwise.
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  Vec2 xy() const { return {x, y}; }
};

// Material colour: components are multipliers, 1 is "as drawn"; values above 1
// are allowed and mean an over-bright flash.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

constexpr float kPi = 3.14159265358979323846f;
inline float radians(float degrees) { return degrees * kPi / 180.0f; }
inline float degrees(float radians) { return radians * 180.0f / kPi; }

// v + (t - v) * min(1, k * dt): frame-rate aware blending towards a target.
inline float blendTowards(float v, float target, float rate, float dt) {
  float f = rate * dt;
  return v + (target - v) * (f < 1.0f ? f : 1.0f);
}
inline Vec3 blendTowards(Vec3 v, Vec3 target, float rate, float dt) {
  float f = rate * dt;
  return v + (target - v) * (f < 1.0f ? f : 1.0f);
}

// A straight step from `from` towards `to` of at most `maxStep` units; it
// lands on `to` when that is nearer, and never passes it.
inline Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
  Vec3 d = to - from;
  float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (length <= maxStep || length == 0.0f) return to;
  return from + d * (maxStep / length);
}

}  // namespace engine
