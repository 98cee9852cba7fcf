// model_math.h -- the vector maths of the model builder: turns as quaternions, the
// operations on points and directions, and the cutting of outlines into triangles. In a
// namespace of its own, so that its short names meet no family's.
#pragma once

#include "assetgen/models.h"

#include <array>
#include <vector>

namespace model_math {

constexpr float PI = 3.14159265358979f;

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
};

// The product a b: the turn b, then a.
Quat quat_mul(Quat a, Quat b);
// Turns about X, then Y, then Z (degrees).
Quat quat_euler(Vec3 deg);
// v turned by q.
Vec3 rotate(Quat q, Vec3 v);

Vec3 add(Vec3 a, Vec3 b);
Vec3 sub(Vec3 a, Vec3 b);
Vec3 scaled(Vec3 a, float k);
float dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
// a at length 1; +Z for a zero vector.
Vec3 unit(Vec3 a);
// A point of a shape's own space in its bone's space: turned by p's angles, moved to p.
Vec3 place_point(const Place &p, Vec3 v);

// Ear clipping of a simple counter-clockwise polygon in the X/Y plane: index triples,
// each counter-clockwise. A polygon with no ear left (self-crossing) stops early.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vec3> &pts);

}  // namespace model_math
