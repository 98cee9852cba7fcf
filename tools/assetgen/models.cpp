// models.cpp -- the model builder: bones, shapes cut to what the play camera shows, hit
// spheres, tracks and paints. Its files are made in model_write.cpp.

#include "assetgen/models.h"

#include "assetgen/model_math.h"

#include <algorithm>
#include <cmath>

using namespace model_math;

namespace {

// Stored in the low bits of a bone's flags; write_skeleton puts the priority above them.
constexpr int BONE_CAMERA_FACING = 1;
constexpr int BONE_BREAKABLE = 2;
// ticks_of converts a key's seconds with this rate.
constexpr int TICKS_PER_SECOND = 100;
// Round shapes are cut into no more sides than the play camera can tell apart: from 115
// units up a unit is 8 pixels at 1024 x 768, and a shape's outline may stray from the
// round it stands for by at most a pixel and a half there (the families are drawn at
// model size); a plate's edges are left out when they are under a pixel.
constexpr float PLAY_PIXELS_PER_UNIT = 8.0f;
constexpr float OUTLINE_TOLERANCE_PIXELS = 1.5f;
constexpr float ROUND_OUTLINE_PIXELS = 1.0f;   // families that keep_round
constexpr float PLATE_EDGE_PIXELS = 1.0f;

// The sides of a round of radius r units: what the caller asked for, but no more than keep
// every side's bulge (r (1 - cos(180 / n)) units) within tolerance pixels on screen, and at
// least least.
int seen_sides(float r, int wanted, int least, float tolerance)
{
    // Requests already at or below least are returned unchanged, as are radii that are zero,
    // negative or NaN.
    if (wanted <= least || !(r > 0.0f)) {
        return wanted;
    }
    // A bulge of at most tol / 8 pixels per unit needs cos(180°/n) ≥ c. For example, r = 10 and
    // tolerance 1.5 give c = 0.98125, acos(c) ≈ 0.194, and π / 0.194 ≈ 16.2, so n = 17.
    float c = 1.0f - tolerance / (PLAY_PIXELS_PER_UNIT * r);
    // c ≤ −1 happens only for tiny radii, where no side count is needed beyond least.
    int n = c <= -1.0f ? least : (int)std::ceil(PI / std::acos(c));
    return std::min(wanted, std::max(least, n));
}

int ticks_of(float seconds)
{
    // Rounded to hundredths of a second: 0.333 s becomes 33 ticks. Anything under 0.005 s becomes
    // one tick.
    int t = (int)lroundf(seconds * TICKS_PER_SECOND);
    return t < 1 ? 1 : t;
}

}  // namespace

// Keys and tracks.

Key &Key::turn(int bone, float x, float y, float z)
{
    // Op kinds are 0 turn, 1 move and 2 scale, which key_pose reads in that sense.
    ops.push_back({bone, 0, {x, y, z}});
    return *this;
}

Key &Key::move(int bone, float x, float y, float z)
{
    ops.push_back({bone, 1, {x, y, z}});
    return *this;
}

Key &Key::scale(int bone, float s)
{
    return scale(bone, s, s, s);
}

Key &Key::scale(int bone, float x, float y, float z)
{
    ops.push_back({bone, 2, {x, y, z}});
    return *this;
}

Key &Key::forward(float d)
{
    // The ground covered on the way into this key. out_keys adds these distances up along the
    // track.
    distance = d;
    return *this;
}

Key &Key::ease_in(float ease)
{
    arrive = ease;
    return *this;
}

Key &Key::ease_out(float ease)
{
    leave = ease;
    return *this;
}

Key &Track::key(float seconds)
{
    // The returned reference holds only until the next key is added, since the vector may
    // reallocate.
    keys.emplace_back();
    keys.back().seconds = seconds;
    return keys.back();
}

Track &Track::loop(int key_index)
{
    // Loops forever (passes 0) back to key_index.
    loop_key = key_index;
    passes = 0;
    return *this;
}

Track &Track::once()
{
    // A loop key of −1 makes out_keys add no loop copies.
    loop_key = -1;
    passes = 0;
    return *this;
}

Track &Track::repeat(int n, int key_index)
{
    loop_key = key_index;
    passes = n;
    return *this;
}

// Bones.

ModelBuilder::Bone &ModelBuilder::Bone::at(float x, float y, float z)
{
    // A Bone handle writes through the builder by index, so it stays usable while bones_ grows.
    m_->bones_[index_].pos = {x, y, z};
    return *this;
}

ModelBuilder::Bone &ModelBuilder::Bone::turn(float x, float y, float z)
{
    m_->bones_[index_].angles = {x, y, z};
    return *this;
}

ModelBuilder::Bone &ModelBuilder::Bone::size(float s)
{
    m_->bones_[index_].scale = {s, s, s};
    return *this;
}

ModelBuilder::Bone &ModelBuilder::Bone::health(float h)
{
    m_->bones_[index_].health = h;
    return *this;
}

ModelBuilder::Bone &ModelBuilder::Bone::faces_camera()
{
    m_->bones_[index_].flags |= BONE_CAMERA_FACING;
    return *this;
}

ModelBuilder::Bone &ModelBuilder::Bone::breakable()
{
    m_->bones_[index_].flags |= BONE_BREAKABLE;
    return *this;
}

ModelBuilder::Bone &ModelBuilder::Bone::priority(int p)
{
    m_->bones_[index_].priority = p;
    return *this;
}

ModelBuilder::Bone &ModelBuilder::Bone::delay(int d)
{
    m_->bones_[index_].delay = d;
    return *this;
}

ModelBuilder::ModelBuilder(const std::string &folder, const std::string &name) : folder_(folder), name_(name) {}

ModelBuilder::Bone ModelBuilder::bone(const std::string &name, int parent)
{
    // The bone is still added after an error, so later indices stay in step. The error only
    // surfaces from finish, and a later error replaces it.
    if (parent >= (int)bones_.size() || parent < ACTOR) {
        error_ = "bone " + name + " hangs from a bone not defined before it";
    }
    BoneDef b;
    b.name = name;
    b.parent = parent;
    bones_.push_back(b);
    // positions_ runs parallel to bones_, one list of positions per bone.
    positions_.emplace_back();
    return Bone(this, (int)bones_.size() - 1);
}

void ModelBuilder::shown_at(float scale)
{
    // Only a scale strictly between 0 and 1 is taken; any other value is ignored.
    if (scale > 0.0f && scale < 1.0f) {
        shown_at_ = scale;
    }
}

void ModelBuilder::keep_round()
{
    keep_round_ = true;
}

float ModelBuilder::outline_pixels() const
{
    return keep_round_ ? ROUND_OUTLINE_PIXELS : OUTLINE_TOLERANCE_PIXELS;
}

// Shapes.

int ModelBuilder::add_position(int bone, Vec3 p)
{
    // Positions are merged only on exact float equality within one bone, found by linear search.
    std::vector<Vec3> &list = positions_[bone];
    for (size_t i = 0; i < list.size(); i++) {
        if (list[i].x == p.x && list[i].y == p.y && list[i].z == p.z) {
            return (int)i;
        }
    }
    list.push_back(p);
    return (int)list.size() - 1;
}

int ModelBuilder::paint_index(const Paint &paint)
{
    // A missing bitmap records an error but the paint is still stored. Every call adds a new
    // paint, even for an identical one.
    if (!paint.bitmap) {
        error_ = "a shape has no bitmap";
    }
    paints_.push_back(paint);
    return (int)paints_.size() - 1;
}

void ModelBuilder::add_triangle(int bone, const Vec3 v[3], const float uv[3][2], const Rgba col[3], const Paint &paint,
                                Vec3 outside)
{
    if (bone < 0 || bone >= (int)bones_.size()) {
        error_ = "a shape is bound to a bone that does not exist";
        return;
    }
    // The normal comes from v0→v1 × v0→v2. If it points against outside, corners 1 and 2 swap,
    // which reverses the winding and flips the normal.
    Vec3 n = cross(sub(v[1], v[0]), sub(v[2], v[0]));
    int order[3] = {0, 1, 2};
    if (dot(n, outside) < 0) {
        order[1] = 2;
        order[2] = 1;
        n = scaled(n, -1);
    }
    Face f;
    f.bone = bone;
    f.normal = unit(n);
    f.paint = paint_index(paint);
    for (int k = 0; k < 3; k++) {
        int s = order[k];
        // Texture coordinates are multiplied by the paint's uv_scale.
        f.c[k] = Corner{add_position(bone, v[s]), uv[s][0] * paint.uv_scale, uv[s][1] * paint.uv_scale, col[s]};
    }
    faces_.push_back(f);
}

// Two triangles of a quad, facing away from inside (or toward it).
void ModelBuilder::add_quad(int bone, const Vec3 v[4], const float uv[4][2], Rgba col, const Paint &paint, Vec3 inside,
                            bool toward)
{
    Vec3 centre = scaled(add(add(v[0], v[1]), add(v[2], v[3])), 0.25f);
    // outside points from inside through the quad's centre, or the other way when toward is set.
    Vec3 outside = toward ? sub(inside, centre) : sub(centre, inside);
    const Rgba cols[3] = {col, col, col};
    const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto &t : tris) {
        Vec3 tv[3] = {v[t[0]], v[t[1]], v[t[2]]};
        float tuv[3][2] = {{uv[t[0]][0], uv[t[0]][1]}, {uv[t[1]][0], uv[t[1]][1]}, {uv[t[2]][0], uv[t[2]][1]}};
        add_triangle(bone, tv, tuv, cols, paint, outside);
    }
}

void ModelBuilder::box(int bone, Place p, Vec3 size, const Paint &paint, float taper)
{
    float hx = size.x * 0.5f, hy = size.y * 0.5f, hz = size.z * 0.5f;
    Vec3 c[8];
    for (int i = 0; i < 8; i++) {
        // taper narrows the x and y of the four +z corners, making a frustum.
        float k = (i & 4) ? taper : 1.0f;
        // Bit 0 of i picks the x side, bit 1 the y side and bit 2 the z side.
        c[i] = place_point(p, {(i & 1 ? hx : -hx) * k, (i & 2 ? hy : -hy) * k, i & 4 ? hz : -hz});
    }
    // The faces in pairs across z, y and x.
    const int quads[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    const int across[6] = {2, 2, 1, 1, 0, 0};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A plate (one side thinner than a pixel, the other two not) is only its two broad
    // faces: its edges would be slivers under a pixel at the play camera.
    const float sides[3] = {size.x, size.y, size.z};
    const float thin = PLATE_EDGE_PIXELS / PLAY_PIXELS_PER_UNIT;
    int plate = -1, thin_sides = 0;
    for (int a = 0; a < 3; a++) {
        // The limit is 1/8 unit at model size. For example, shown_at_ 0.5 and a side of 0.2 give
        // 0.1 ≤ 0.125, so that side is thin.
        if (shown_at_ * std::fabs(sides[a]) <= thin) {
            plate = a;
            thin_sides++;
        }
    }
    Vec3 inside = p.pos;
    for (int i = 0; i < 6; i++) {
        // Only exactly one thin side makes a plate. With two or three thin sides all six faces are
        // kept.
        if (thin_sides == 1 && across[i] != plate) {
            continue;
        }
        const int *q = quads[i];
        Vec3 v[4] = {c[q[0]], c[q[1]], c[q[2]], c[q[3]]};
        add_quad(bone, v, uv, paint.colour, paint, inside);
    }
}

void ModelBuilder::cylinder(int bone, Place p, float radius, float length, int sides, const Paint &paint,
                            float top_radius)
{
    // A negative top_radius means the same as radius; a top of 0 makes a cone.
    float top = top_radius < 0 ? radius : top_radius;
    // The side count is judged at the larger of the two radii.
    sides = seen_sides(shown_at_ * std::max(radius, top), sides, 3, outline_pixels());
    // inside lies on the axis halfway up, so side and cap faces all point away from it.
    Vec3 inside = place_point(p, {0, 0, length * 0.5f});
    for (int i = 0; i < sides; i++) {
        float a0 = 2 * PI * i / sides, a1 = 2 * PI * (i + 1) / sides;
        Vec3 v[4] = {place_point(p, {radius * cosf(a0), radius * sinf(a0), 0}),
                     place_point(p, {radius * cosf(a1), radius * sinf(a1), 0}),
                     place_point(p, {top * cosf(a1), top * sinf(a1), length}),
                     place_point(p, {top * cosf(a0), top * sinf(a0), length})};
        float u0 = (float)i / sides, u1 = (float)(i + 1) / sides;
        const float uv[4][2] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
        if (top > 0) {
            add_quad(bone, v, uv, paint.colour, paint, inside);
        } else {
            const Rgba cols[3] = {paint.colour, paint.colour, paint.colour};
            Vec3 tv[3] = {v[0], v[1], v[2]};
            const float tuv[3][2] = {{u0, 0}, {u1, 0}, {(u0 + u1) * 0.5f, 1}};
            add_triangle(bone, tv, tuv, cols, paint, sub(scaled(add(v[0], v[1]), 0.5f), inside));
        }
    }
    // Caps as fans from their first corner: a flat convex polygon needs sides - 2 triangles.
    const Rgba cols[3] = {paint.colour, paint.colour, paint.colour};
    // Caps face from the mid-axis point toward their own end: the base down the axis, the top up
    // it.
    for (int end = 0; end < 2; end++) {
        float r = end ? top : radius;
        if (r <= 0) {
            continue;
        }
        float z = end ? length : 0;
        Vec3 centre = place_point(p, {0, 0, z});
        auto corner = [&](int i, Vec3 &v, float uv[2]) {
            float a = 2 * PI * i / sides;
            v = place_point(p, {r * cosf(a), r * sinf(a), z});
            uv[0] = 0.5f + 0.5f * cosf(a);
            uv[1] = 0.5f + 0.5f * sinf(a);
        };
        for (int i = 1; i + 1 < sides; i++) {
            Vec3 tv[3];
            float tuv[3][2];
            corner(0, tv[0], tuv[0]);
            corner(i, tv[1], tuv[1]);
            corner(i + 1, tv[2], tuv[2]);
            add_triangle(bone, tv, tuv, cols, paint, sub(centre, inside));
        }
    }
}

void ModelBuilder::sphere(int bone, Place p, Vec3 radii, int segments, int rings, const Paint &paint, bool half)
{
    // Longitude as a round of the largest radius; latitude (a half turn, or a quarter for
    // a half sphere) as the same round would cut it.
    float r = shown_at_ * std::max(radii.x, std::max(radii.y, radii.z));
    segments = seen_sides(r, segments, 4, outline_pixels());
    int per_turn = half ? 4 : 2;
    // rings × per_turn is the number of sides a full round would have. For example, a full sphere
    // with 8 rings asks for 16 sides; if 10 are seen, rings becomes max(2, 5) = 5.
    int seen = seen_sides(r, rings * per_turn, 4, outline_pixels());
    rings = std::min(rings, std::max(half ? 1 : 2, (seen + per_turn - 1) / per_turn));
    // Latitude runs from the south pole (or the equator of a half) to the north pole.
    auto point = [&](int i, int j) {
        float lon = 2 * PI * i / segments;
        // A half sphere spans 0 to 90° of latitude, a full one −90° to +90°.
        float lat = half ? 0.5f * PI * j / rings : PI * j / rings - 0.5f * PI;
        return place_point(p, {radii.x * cosf(lat) * cosf(lon), radii.y * cosf(lat) * sinf(lon), radii.z * sinf(lat)});
    };
    Vec3 inside = p.pos;
    for (int j = 0; j < rings; j++) {
        for (int i = 0; i < segments; i++) {
            Vec3 v[4] = {point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)};
            float u0 = (float)i / segments, u1 = (float)(i + 1) / segments;
            float w0 = (float)j / rings, w1 = (float)(j + 1) / rings;
            const float uv[4][2] = {{u0, w0}, {u1, w0}, {u1, w1}, {u0, w1}};
            // At a pole the two points of one ring coincide: at the top v2 and v3, at the bottom
            // v0 and v1. A triangle therefore covers the cell.
            bool top = j == rings - 1;
            bool bottom = j == 0 && !half;
            if (top || bottom) {
                // The pole row is a fan of triangles.
                Vec3 tv[3] = {v[0], v[1], top ? v[2] : v[3]};
                if (bottom) {
                    tv[0] = v[3];
                    tv[1] = v[2];
                    tv[2] = v[0];
                }
                const float tuv[3][2] = {{u0, w0}, {u1, w0}, {(u0 + u1) * 0.5f, w1}};
                const Rgba cols[3] = {paint.colour, paint.colour, paint.colour};
                Vec3 mid = scaled(add(add(tv[0], tv[1]), tv[2]), 1.0f / 3.0f);
                add_triangle(bone, tv, tuv, cols, paint, sub(mid, inside));
            } else {
                add_quad(bone, v, uv, paint.colour, paint, inside);
            }
        }
    }
    if (half) {
        // Closed below by the equator's polygon, a fan from its first corner.
        for (int i = 1; i + 1 < segments; i++) {
            Vec3 tv[3] = {point(0, 0), point(i + 1, 0), point(i, 0)};
            const float tuv[3][2] = {{0, 0}, {(float)(i + 1) / segments, 0}, {(float)i / segments, 0}};
            const Rgba cols[3] = {paint.colour, paint.colour, paint.colour};
            // The cap faces down the place's turned −Z.
            add_triangle(bone, tv, tuv, cols, paint, rotate(quat_euler(p.angles), {0, 0, -1}));
        }
    }
}

void ModelBuilder::torus(int bone, Place p, float radius, float tube, int segments, int sides, const Paint &paint)
{
    // Segments are judged by the outer radius, tube sides by the tube radius.
    segments = seen_sides(shown_at_ * (radius + tube), segments, 4, outline_pixels());
    sides = seen_sides(shown_at_ * tube, sides, 3, outline_pixels());
    for (int i = 0; i < segments; i++) {
        float a0 = 2 * PI * i / segments, a1 = 2 * PI * (i + 1) / segments;
        for (int j = 0; j < sides; j++) {
            float b0 = 2 * PI * j / sides, b1 = 2 * PI * (j + 1) / sides;
            auto point = [&](float a, float b) {
                float r = radius + tube * cosf(b);
                return place_point(p, {r * cosf(a), r * sinf(a), tube * sinf(b)});
            };
            Vec3 v[4] = {point(a0, b0), point(a1, b0), point(a1, b1), point(a0, b1)};
            float am = 0.5f * (a0 + a1);
            // ring is the tube's centre line at the segment's mid-angle; each quad faces away from
            // it.
            Vec3 ring = place_point(p, {radius * cosf(am), radius * sinf(am), 0});
            const float uv[4][2] = {{(float)i / segments, (float)j / sides},
                                    {(float)(i + 1) / segments, (float)j / sides},
                                    {(float)(i + 1) / segments, (float)(j + 1) / sides},
                                    {(float)i / segments, (float)(j + 1) / sides}};
            add_quad(bone, v, uv, paint.colour, paint, ring);
        }
    }
}

void ModelBuilder::ribbon(int bone, const std::vector<RibbonPoint> &points, const Paint &paint)
{
    // Fewer than two points give nothing. With two or more, v runs from 0 to 1 over the whole
    // ribbon.
    for (size_t k = 0; k + 1 < points.size(); k++) {
        const RibbonPoint &a = points[k];
        const RibbonPoint &b = points[k + 1];
        Vec3 along = unit(sub(b.pos, a.pos));
        // The width is laid across the segment in the X/Y plane.
        Vec3 side{-along.y, along.x, 0};
        Vec3 v[4] = {add(a.pos, scaled(side, 0.5f * a.width)), add(a.pos, scaled(side, -0.5f * a.width)),
                     add(b.pos, scaled(side, -0.5f * b.width)), add(b.pos, scaled(side, 0.5f * b.width))};
        float t0 = (float)k / (points.size() - 1), t1 = (float)(k + 1) / (points.size() - 1);
        const Rgba cols[4] = {a.colour, a.colour, b.colour, b.colour};
        const float uv[4][2] = {{0, t0}, {1, t0}, {1, t1}, {0, t1}};
        const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const auto &t : tris) {
            Vec3 tv[3] = {v[t[0]], v[t[1]], v[t[2]]};
            float tuv[3][2] = {{uv[t[0]][0], uv[t[0]][1]}, {uv[t[1]][0], uv[t[1]][1]}, {uv[t[2]][0], uv[t[2]][1]}};
            const Rgba tc[3] = {cols[t[0]], cols[t[1]], cols[t[2]]};
            // Every ribbon triangle is wound to face +Z.
            add_triangle(bone, tv, tuv, tc, paint, Vec3{0, 0, 1});
        }
    }
}

void ModelBuilder::polygon(int bone, const std::vector<Vec3> &corners, const PlaneUv &uv, const Paint &paint)
{
    if (corners.size() < 3) {
        error_ = "a polygon needs three corners or more";
        return;
    }
    const Rgba cols[3] = {paint.colour, paint.colour, paint.colour};
    auto at = [&uv](const Vec3 &p, float out[2]) {
        // Texture coordinates are a linear map of each corner's x and y only.
        out[0] = uv.u0 + uv.ux * p.x + uv.uy * p.y;
        out[1] = uv.v0 + uv.vx * p.x + uv.vy * p.y;
    };
    // A fan from corner 0: corners − 2 triangles, all facing +Z.
    for (size_t i = 1; i + 1 < corners.size(); i++) {
        Vec3 tv[3] = {corners[0], corners[i], corners[i + 1]};
        float tuv[3][2];
        for (int k = 0; k < 3; k++) {
            at(tv[k], tuv[k]);
        }
        add_triangle(bone, tv, tuv, cols, paint, Vec3{0, 0, 1});
    }
}

void ModelBuilder::sprite(int bone, float size, const Paint &paint)
{
    float h = size * 0.5f;
    Vec3 v[4] = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The square lies at the bone's origin. With toward set and inside at +Z, it faces +Z.
    add_quad(bone, v, uv, paint.colour, paint, Vec3{0, 0, 1}, true);
}

void ModelBuilder::prism(int bone, Place p, const std::vector<Vec3> &outline, float height, const Paint &paint,
                         float top_scale)
{
    if (outline.size() < 3) {
        error_ = "a prism needs three points or more";
        return;
    }
    std::vector<Vec3> base;
    float area = 0;
    Vec3 centre{0, 0, 0};
    float lo[2] = {outline[0].x, outline[0].y}, hi[2] = {outline[0].x, outline[0].y};
    for (size_t i = 0; i < outline.size(); i++) {
        const Vec3 &a = outline[i];
        const Vec3 &b = outline[(i + 1) % outline.size()];
        // The shoelace sum is twice the signed area. A negative sum means a clockwise outline,
        // which is reversed because triangulate needs counter-clockwise order.
        area += a.x * b.y - b.x * a.y;
        base.push_back({a.x, a.y, 0});
        centre = add(centre, {a.x, a.y, 0});
        lo[0] = std::min(lo[0], a.x), lo[1] = std::min(lo[1], a.y);
        hi[0] = std::max(hi[0], a.x), hi[1] = std::max(hi[1], a.y);
    }
    if (area < 0) {
        std::reverse(base.begin(), base.end());
    }
    centre = scaled(centre, 1.0f / (float)base.size());
    // The floor keeps flat_uv from dividing by zero when all points coincide.
    float extent = std::max(std::max(hi[0] - lo[0], hi[1] - lo[1]), 1e-3f);
    // An unlit slab thinner than a pixel is its outline's two faces: its sides and bevel
    // would be slivers of the same flat colour as its top.
    const bool flat = (paint.light == Lighting::Unlit || paint.additive) &&
                      shown_at_ * std::fabs(height) <= PLATE_EDGE_PIXELS / PLAY_PIXELS_PER_UNIT;
    if (flat) {
        top_scale = 1.0f;
    }
    std::vector<Vec3> top;
    for (const Vec3 &b : base) {
        // The top ring is the base scaled about the mean of its corners.
        Vec3 t = add(centre, scaled(sub(b, centre), top_scale));
        top.push_back({t.x, t.y, height});
    }
    Quat turn = quat_euler(p.angles);
    auto flat_uv = [&](Vec3 v, float out[2]) {
        out[0] = (v.x - lo[0]) / extent;
        out[1] = (v.y - lo[1]) / extent;
    };
    const Rgba cols[3] = {paint.colour, paint.colour, paint.colour};
    // The outline is cut once; each triangle is used for the bottom (facing −Z) and the top
    // (facing +Z), and add_triangle fixes each winding.
    for (const auto &t : triangulate(base)) {
        for (int end = 0; end < 2; end++) {
            const std::vector<Vec3> &ring = end ? top : base;
            Vec3 v[3];
            float uv[3][2];
            for (int k = 0; k < 3; k++) {
                v[k] = place_point(p, ring[t[k]]);
                flat_uv(ring[t[k]], uv[k]);
            }
            add_triangle(bone, v, uv, cols, paint, rotate(turn, {0, 0, end ? 1.0f : -1.0f}));
        }
    }
    float run = 0;
    // Flat slabs get no sides. A zero-length edge from a repeated point is skipped.
    for (size_t i = 0; !flat && i < base.size(); i++) {
        size_t j = (i + 1) % base.size();
        Vec3 edge = sub(base[j], base[i]);
        float len = sqrtf(dot(edge, edge));
        if (len <= 0) {
            continue;
        }
        Vec3 v[4] = {place_point(p, base[i]), place_point(p, base[j]), place_point(p, top[j]), place_point(p, top[i])};
        // u runs along the perimeter in units of extent, so sides continue each other's texture.
        float u0 = run / extent, u1 = (run + len) / extent;
        run += len;
        const float uv[4][2] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
        // Outward from a counter-clockwise outline is the edge turned a quarter clockwise.
        Vec3 out = rotate(turn, {edge.y, -edge.x, 0});
        Vec3 mid = scaled(add(add(v[0], v[1]), add(v[2], v[3])), 0.25f);
        // With inside = mid − out, add_quad's outward direction becomes out itself.
        add_quad(bone, v, uv, paint.colour, paint, sub(mid, out));
    }
}

void ModelBuilder::hit_sphere(int bone, Vec3 centre, float radius)
{
    AnimSphereOut s;
    // Stored counted from one, as bones are in the file.
    s.matrix = bone + 1;
    s.centre[0] = centre.x;
    s.centre[1] = centre.y;
    s.centre[2] = centre.z;
    s.radius = radius;
    spheres_.push_back(s);
}

Track &ModelBuilder::track(const std::string &name, int root)
{
    // The returned reference holds only until the next track is added.
    tracks_.emplace_back();
    tracks_.back().name = name;
    tracks_.back().root = root;
    return tracks_.back();
}

void ModelBuilder::defaults(std::initializer_list<const char *> names)
{
    defaults_.assign(names.begin(), names.end());
}

void ModelBuilder::mesh_flags(int32_t flags)
{
    mesh_flags_ = flags;
}

void ModelBuilder::swap_bitmap(const Bitmap *bitmap)
{
    swaps_.push_back(bitmap);
}

bool ModelBuilder::covers(int root, int bone) const
{
    // Walks up the parent chain; it ends when a parent is negative, past bone 0.
    for (int b = bone; b >= 0; b = bones_[b].parent) {
        if (b == root) {
            return true;
        }
    }
    // A track rooted at ACTOR covers every bone.
    return root == ACTOR;
}

// The keys the file gets for a track. A looping track with root motion cannot blend
// its ground back to the start, so its loop returns through a copy of the loop key:
// the file runs A0 .. AL, W, AL+1 .. An-1, C, looping to W, where C is AL again further
// on (the last stride) and W is AL at the ground it had the first time; the jump back
// from C to W takes one tick and, being backwards, moves nothing.
std::vector<ModelBuilder::OutKey> ModelBuilder::out_keys(const Track &t, int *loop_key) const
{
    std::vector<OutKey> out;
    bool moves = false;
    for (const Key &k : t.keys) {
        moves = moves || k.distance != 0;
    }
    float ground = 0;
    int n = (int)t.keys.size();
    int l = t.loop_key;
    *loop_key = l;
    for (int i = 0; i < n; i++) {
        const Key &k = t.keys[i];
        ground += k.distance;
        // ground is the running sum of distances, so each key stores the total ground covered so
        // far.
        out.push_back({&k, ticks_of(k.seconds), k.arrive, k.leave, ground});
        if (moves && l >= 0 && i == l) {
            // W: the loop key again, one tick long, with no arrive ease. The file's loop index
            // points at it.
            out.push_back({&k, 1, 0, k.leave, ground});
            *loop_key = (int)out.size() - 1;
        }
    }
    if (moves && l >= 0 && l < n) {
        const Key &k = t.keys[l];
        // C: the loop key one stride further on. For distances [0, 10, 10] looping to key 1, the
        // grounds are A0 0, A1 10, W 10, A2 20, C 30, with loop index 2.
        out.push_back({&k, ticks_of(k.seconds), k.arrive, 0, ground + k.distance});
    }
    return out;
}

float ModelBuilder::forward_distance(const std::string &name, int ticks) const
{
    for (const Track &t : tracks_) {
        if (t.name != name) {
            continue;
        }
        int loop = -1;
        std::vector<OutKey> keys = out_keys(t, &loop);
        float done = 0;
        float from = 0;
        size_t k = 0;
        // Spends ticks key by key, adding each key's rise in ground in proportion to the ticks
        // taken. A track without a loop stops at its end.
        while (ticks > 0 && k < keys.size()) {
            int take = ticks < keys[k].ticks ? ticks : keys[k].ticks;
            float delta = keys[k].ground - from;
            // Backward steps, like the jump from C to W, add nothing.
            if (delta > 0) {
                done += delta * take / keys[k].ticks;
            }
            ticks -= take;
            from = keys[k].ground;
            // from keeps the last key's ground when wrapping, so the step back to the loop key is
            // backward.
            if (++k == keys.size() && loop >= 0) {
                k = (size_t)loop;
            }
        }
        return done;
    }
    return 0;
}

Paint paint_plate(const Bitmap *bitmap, uint32_t colour)
{
    Paint p;
    p.bitmap = bitmap;
    p.colour = rgb(colour);
    return p;
}

Paint paint_light(const Bitmap *bitmap, uint32_t colour)
{
    Paint p = paint_plate(bitmap, colour);
    // An unlit paint gets TEXTURE_UNLIT in texture_flags.
    p.light = Lighting::Unlit;
    return p;
}

Paint paint_glow(const Bitmap *bitmap, uint32_t colour)
{
    Paint p = paint_light(bitmap, colour);
    p.additive = true;
    // An additive paint becomes depth sorted and unlit in texture_flags, so its faces are batched
    // after the opaque ones.
    p.clamp = true;
    return p;
}
