#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is left-handed: x is right, y is up, z is forward, and one unit is a metre.
// Angles are degrees unless a name says radians.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kLeft{-1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kDown{0, -1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kBack{0, 0, -1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// The direction of `vector`, or `fallback` when it is too short to have one.
Vec3 Normalized(Vec3 vector, Vec3 fallback = kZero);

/// `vector`, shortened to `maxLength` if it is longer.
Vec3 ClampLength(Vec3 vector, float maxLength);

/// The point at most `maxDistance` from `from` on the straight way to `to`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// The unsigned angle between two directions; 0 when either is zero.
float AngleBetween(Vec3 first, Vec3 second);

/// The rotation about z, then x, then y. Positive x pitches forward down; positive y turns it to the right.
Quat Euler(Vec3 degrees);

/// The angles, each from 0 up to 360, that `Euler` turns into `rotation`.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation whose forward axis is `forward` and whose up axis leans towards `up`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest rotation that turns the direction `from` into `to`.
Quat FromToRotation(Vec3 from, Vec3 to);

bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);
