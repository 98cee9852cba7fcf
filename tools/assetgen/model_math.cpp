// model_math.cpp -- the model builder's vector maths (model_math.h).

#include "assetgen/model_math.h"

#include <cmath>

namespace model_math {

// Hamilton product with the scalar part kept in w. Each vector part is a.w b.v + b.w a.v + a.v ×
// b.v, and w is a.w b.w minus the dot product of the two vector parts.
Quat quat_mul(Quat a, Quat b)
{
    return Quat{a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat quat_euler(Vec3 deg)
{
    auto axis = [](int which, float d) {
        // h is half the angle in radians. For example, 90 degrees gives h = π/4, so the quaternion
        // holds sin 45° on its axis and cos 45° in w.
        float h = d * PI / 360.0f;
        Quat q{0, 0, 0, cosf(h)};
        (which == 0 ? q.x : which == 1 ? q.y : q.z) = sinf(h);
        return q;
    };
    // The product is Z · (Y · X). Since quat_mul(a, b) turns by b first, the X turn is applied
    // first and the Z turn last.
    return quat_mul(axis(2, deg.z), quat_mul(axis(1, deg.y), axis(0, deg.x)));
}

Vec3 rotate(Quat q, Vec3 v)
{
    // v' = v + 2 w (u x v) + 2 u x (u x v), u the vector part.
    Vec3 u{q.x, q.y, q.z};
    // t is 2 (u × v), which both remaining terms of the formula reuse.
    Vec3 t{2 * (u.y * v.z - u.z * v.y), 2 * (u.z * v.x - u.x * v.z), 2 * (u.x * v.y - u.y * v.x)};
    return Vec3{v.x + q.w * t.x + (u.y * t.z - u.z * t.y), v.y + q.w * t.y + (u.z * t.x - u.x * t.z),
                v.z + q.w * t.z + (u.x * t.y - u.y * t.x)};
}

Vec3 add(Vec3 a, Vec3 b)
{
    return Vec3{a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec3 sub(Vec3 a, Vec3 b)
{
    return Vec3{a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec3 scaled(Vec3 a, float k)
{
    return Vec3{a.x * k, a.y * k, a.z * k};
}

float dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 cross(Vec3 a, Vec3 b)
{
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 unit(Vec3 a)
{
    float l = sqrtf(dot(a, a));
    // A NaN length also fails l > 0, so it also yields +Z.
    return l > 0 ? scaled(a, 1.0f / l) : Vec3{0, 0, 1};
}

Vec3 place_point(const Place &p, Vec3 v)
{
    return add(p.pos, rotate(quat_euler(p.angles), v));
}

namespace {

float cross_z(Vec3 o, Vec3 a, Vec3 b)
{
    // The z component of (a − o) × (b − o). It is positive when o, a, b turn counter-clockwise,
    // zero when they are collinear.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

std::vector<std::array<int, 3>> triangulate(const std::vector<Vec3> &pts)
{
    std::vector<std::array<int, 3>> out;
    std::vector<int> left;
    for (size_t i = 0; i < pts.size(); i++) {
        left.push_back((int)i);
    }
    // Each pass clips one ear, until three corners remain.
    while (left.size() > 3) {
        size_t n = left.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; i++) {
            int a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
            if (cross_z(pts[a], pts[b], pts[c]) <= 0) {
                continue;   // a reflex or flat corner is no ear
            }
            bool empty = true;
            for (int k : left) {
                // A remaining point inside the candidate triangle, or on one of its edges (all
                // three tests ≥ 0), blocks the ear.
                if (k != a && k != b && k != c && cross_z(pts[a], pts[b], pts[k]) >= 0 &&
                    cross_z(pts[b], pts[c], pts[k]) >= 0 && cross_z(pts[c], pts[a], pts[k]) >= 0) {
                    empty = false;
                    break;
                }
            }
            if (empty) {
                out.push_back({{a, b, c}});
                // Removes the ear's middle corner; the next pass scans the shortened ring from
                // index 0 again.
                left.erase(left.begin() + (long)i);
                clipped = true;
            }
        }
        // A full scan found no ear, so the triangles so far are returned and part of the outline
        // stays uncovered.
        if (!clipped) {
            return out;
        }
    }
    // Input with fewer than three points never reaches this branch and yields no triangles.
    if (left.size() == 3) {
        out.push_back({{left[0], left[1], left[2]}});
    }
    return out;
}

}  // namespace model_math
