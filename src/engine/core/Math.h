#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Vectors start at zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;

using Seconds = float;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float RadiansPerDegree = Pi / 180.0f;
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Unlike std::clamp this accepts crossed limits: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the ends, in 0..1; 0 when the ends meet.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
  return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
  return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
  return static_cast<int>(std::ceil(value));
}

// `value` wrapped into 0..length, also when it is negative.
inline float Repeat(float value, float length) {
  return value - std::floor(value / length) * length;
}

inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

inline float MoveTowards(float current, float target, float maxStep) {
  return current + Clamp(target - current, -maxStep, maxStep);
}

inline float SqrLength(Vec2 v) {
  return glm::dot(v, v);
}
inline float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
inline bool IsFinite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec2{};
}

inline Vec2 ClampLength(Vec2 v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots it.
// The caller keeps `velocity` between steps.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, Seconds smoothTime, float maxSpeed, Seconds deltaTime);
float SmoothDamp(float current, float target, float& velocity, Seconds smoothTime, float maxSpeed, Seconds deltaTime);

}  // namespace engine
