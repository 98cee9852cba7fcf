// model_write.cpp -- the model builder's files: finish turns the bones, shapes, hit
// spheres and tracks into the "anim.bin" and "model.bin" records; the bitmaps' names and
// bytes; each family's files, built once, in the catalogue.

#include "assetgen/models.h"

#include "assetgen/catalogue.h"
#include "assetgen/model_math.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

using namespace model_math;

namespace {

// Set in a face's word beside its texture index when the face's paint is lit radially.
constexpr uint32_t FACE_RADIAL = 0x8000;
// Used as the anim file's mesh flags when no flags were set and at least one face is lit by
// normals.
constexpr int32_t MESH_LIT = 0x1000;
constexpr size_t MAX_VERTICES = 8192;   // the engine's draw-vertex limit
constexpr size_t MAX_FACES = 16384;

// The step that reaches a key in exactly ticks updates: a shade above 1 / ticks, so
// that float sums do not fall one update short.
float step_of(int ticks)
{
    // For example, 4 ticks gives 0.25 × 1.0002 = 0.25005, and four updates sum to 1.0002, which is
    // not below 1. One tick or fewer reaches the key in one step.
    return ticks <= 1 ? 1.0f : (1.0f / (float)ticks) * 1.0002f;
}

uint32_t texture_flags(const Paint &p)
{
    // Every texture is owned and mipmapped. Additive paints are also depth sorted and unlit
    // whatever their Lighting.
    uint32_t f = TEXTURE_OWNED | TEXTURE_MIPMAP;
    if (p.additive) {
        f |= TEXTURE_ADDITIVE | TEXTURE_DEPTH_SORTED | TEXTURE_UNLIT;
    } else if (p.light == Lighting::Unlit) {
        f |= TEXTURE_UNLIT;
    }
    if (p.bitmap && p.bitmap->draw_mask) {
        f |= TEXTURE_MASK;
    }
    if (p.clamp) {
        f |= TEXTURE_CLAMP;
    }
    return f;
}

bool batched(const Paint &p)
{
    // Masked or depth-sorted textures make a face batched. write_faces writes these in its second
    // pass, after the opaque faces.
    return (texture_flags(p) & (TEXTURE_MASK | TEXTURE_DEPTH_SORTED)) != 0;
}

// Draw vertex k < V must belong to position k: put one per position first, the others
// after them, and renumber the faces' corners.
bool order_draw_vertices(MeshFile &m, std::string &why)
{
    // ordered has one slot per position. remap maps each old draw-vertex index to its new one.
    std::vector<MeshDrawVertex> ordered(m.positions.size());
    std::vector<bool> placed(m.positions.size(), false);
    std::vector<uint32_t> remap(m.draw_vertices.size());
    std::vector<MeshDrawVertex> extra;
    for (size_t i = 0; i < m.draw_vertices.size(); i++) {
        uint32_t p = m.draw_vertices[i].position;
        // The first draw vertex of position p takes slot p; later ones go after all positions.
        // With 2 positions and draw vertices on positions [1, 0, 1], this gives ordered [dv1,
        // dv0], extra [dv2] and remap [1, 0, 2].
        if (!placed[p]) {
            placed[p] = true;
            ordered[p] = m.draw_vertices[i];
            remap[i] = p;
        } else {
            remap[i] = (uint32_t)(m.positions.size() + extra.size());
            extra.push_back(m.draw_vertices[i]);
        }
    }
    // Every position needs a draw vertex, or its slot would stay default-filled.
    for (size_t p = 0; p < placed.size(); p++) {
        if (!placed[p]) {
            why = "a position is used by no face";
            return false;
        }
    }
    ordered.insert(ordered.end(), extra.begin(), extra.end());
    m.draw_vertices = ordered;
    // Rewrites the face corners through remap so they name the reordered draw vertices.
    for (MeshFace &f : m.faces) {
        for (uint32_t &i : f.index) {
            i = remap[i];
        }
    }
    return true;
}

}  // namespace

bool ModelBuilder::finish(ModelFiles &out, std::string &error) const
{
    // out is reset first, so a failure leaves empty files. An error recorded while building is
    // reported ahead of any check.
    out = ModelFiles{};
    error = error_;
    if (!error.empty()) {
        return false;
    }
    std::string why;
    if (!check_bones(why)) {
        error = folder_ + "/" + name_ + ": " + why;
        return false;
    }
    // The skeleton is written before the tracks because each track appends its poses after every
    // bone's rest pose.
    write_skeleton(out.anim);
    if (!write_tracks(out.anim, why) || !write_defaults(out.anim, why) || !write_mesh(out, why)) {
        error = folder_ + "/" + name_ + ": " + why;
        return false;
    }
    return true;
}

bool ModelBuilder::check_bones(std::string &why) const
{
    // Bone 0 is the root: it must be named mainbone_x and hang from ACTOR.
    if (bones_.empty() || bones_[0].name != "mainbone_x" || bones_[0].parent != ACTOR) {
        why = "bone 0 must be mainbone_x on the actor";
        return false;
    }
    std::set<std::string> names;
    for (size_t i = 0; i < bones_.size(); i++) {
        // Names must be unique and at most 63 characters long.
        if (!names.insert(bones_[i].name).second || bones_[i].name.size() > 63) {
            why = "bone name " + bones_[i].name + " is used twice or too long";
            return false;
        }
        // Only bone 0 may have a negative parent. bone() already rejected parents that were not
        // defined earlier.
        if (i > 0 && bones_[i].parent < 0) {
            why = "bone " + bones_[i].name + " must hang from a bone";
            return false;
        }
    }
    return true;
}

// Skeleton: every bone's poses start with its rest pose.
void ModelBuilder::write_skeleton(AnimFile &a) const
{
    for (const BoneDef &b : bones_) {
        AnimBoneOut o;
        // Bones are counted from one in the file, as in the positions' bone numbers and
        // hit_sphere's matrix.
        o.parent = b.parent + 1;
        // Flags take the low two bits (camera facing 1, breakable 2); priority starts at bit 2.
        o.word = b.flags | b.priority << 2;
        o.delay = b.delay;
        o.name = b.name;
        Quat q = quat_euler(b.angles);
        // The rest pose is ten floats: quaternion x, y, z, w, then position, then scale. key_pose
        // returns the same layout.
        o.keys.push_back({{q.x, q.y, q.z, q.w, b.pos.x, b.pos.y, b.pos.z, b.scale.x, b.scale.y, b.scale.z}});
        a.bones.push_back(o);
        a.health.push_back(b.health);
    }
}

// A bone's pose at a key: its rest pose changed by the key's operations on it, in order.
std::array<float, 10> ModelBuilder::key_pose(const Key &k, int bone) const
{
    const BoneDef &b = bones_[bone];
    Quat q = quat_euler(b.angles);
    Vec3 pos = b.pos;
    Vec3 s = b.scale;
    // The ops are applied in order. A turn multiplies on the right, so it is applied in the bone's
    // own frame before its rest turn; a move adds to the position; a scale replaces it.
    for (const Key::Op &op : k.ops) {
        if (op.bone != bone) {
            continue;
        }
        if (op.kind == 0) {
            q = quat_mul(q, quat_euler(op.v));
        } else if (op.kind == 1) {
            pos = add(pos, op.v);
        } else {
            s = op.v;
        }
    }
    return std::array<float, 10>{{q.x, q.y, q.z, q.w, pos.x, pos.y, pos.z, s.x, s.y, s.z}};
}

// Each track in turn, its name and keys checked before it is written.
bool ModelBuilder::write_tracks(AnimFile &a, std::string &why) const
{
    // Track names must be unique within the model and at most 63 characters long.
    std::set<std::string> names;
    for (const Track &t : tracks_) {
        if (!names.insert(t.name).second || t.name.size() > 63) {
            why = "track name " + t.name + " is used twice or too long";
            return false;
        }
        if (!check_track(t, why)) {
            return false;
        }
        write_track(t, a);
    }
    // Checked after all tracks, because padding and every track's poses add to each bone's count.
    for (const AnimBoneOut &b : a.bones) {
        if (b.keys.size() > 4096) {
            why = "bone " + b.name + " has more than 4096 key poses";
            return false;
        }
    }
    return true;
}

bool ModelBuilder::check_track(const Track &t, std::string &why) const
{
    if (t.keys.empty()) {
        why = "track " + t.name + " has no keys";
        return false;
    }
    // Only the upper bound is checked; −1 means the track has no loop key.
    if (t.loop_key >= (int)t.keys.size()) {
        why = "track " + t.name + " loops to a key it does not have";
        return false;
    }
    if (t.root >= (int)bones_.size()) {
        why = "track " + t.name + " is rooted at a bone that does not exist";
        return false;
    }
    for (const Key &k : t.keys) {
        for (const Key::Op &op : k.ops) {
            // Every op must pose an existing bone that the track's root covers.
            if (op.bone < 0 || op.bone >= (int)bones_.size() || !covers(t.root, op.bone)) {
                why = "track " + t.name + " poses a bone it does not drive";
                return false;
            }
        }
    }
    return true;
}

// The track's poses go after every bone's poses so far; a whole-skeleton track's keys
// are frames shared by all bones, so the bones are first brought to one count.
void ModelBuilder::write_track(const Track &t, AnimFile &a) const
{
    size_t bone_count = bones_.size();
    int loop = -1;
    // For ground-moving loops out_keys adds copies of the loop key, so the file's loop index can
    // differ from t.loop_key.
    std::vector<OutKey> keys = out_keys(t, &loop);
    AnimTrackOut o;
    o.name = t.name;
    o.root_bone = t.root;
    o.loop_key = loop;
    o.repeat = t.passes;
    // Each bone is padded with copies of its rest pose up to the longest count, so key j sits at
    // index common + j for every bone. The frame numbers are one-based: with common 5 the first
    // key's poses are at index 5 and its frame is 6.
    if (t.root == ACTOR) {
        size_t common = 0;
        for (const AnimBoneOut &b : a.bones) {
            common = b.keys.size() > common ? b.keys.size() : common;
        }
        for (AnimBoneOut &b : a.bones) {
            while (b.keys.size() < common) {
                b.keys.push_back(b.keys[0]);
            }
        }
        for (size_t j = 0; j < keys.size(); j++) {
            o.key_frames.push_back((int32_t)(common + j + 1));
        }
    } else {
        // Frames of other tracks count from 1, relative to each bone's start in bone_table.
        for (size_t j = 0; j < keys.size(); j++) {
            o.key_frames.push_back((int32_t)(j + 1));
        }
    }
    // bone_table gives, for each bone, the index of its first pose for this track, or −1 for a
    // bone the track does not drive.
    for (size_t i = 0; i < bone_count; i++) {
        if (!covers(t.root, (int)i)) {
            o.bone_table.push_back(-1);
            continue;
        }
        o.bone_table.push_back((int32_t)a.bones[i].keys.size());
        for (const OutKey &k : keys) {
            a.bones[i].keys.push_back(key_pose(*k.pose, (int)i));
        }
    }
    // Actor-rooted tracks address absolute frames, so they carry no table.
    if (t.root == ACTOR) {
        o.bone_table.clear();
    }
    for (const OutKey &k : keys) {
        o.steps.push_back(step_of(k.ticks));
        o.arrive_ease.push_back(k.arrive);
        o.leave_ease.push_back(k.leave);
        // Each key's accumulated ground goes, negated, into the second component of its root
        // offset.
        o.root_offsets.push_back({{0, -k.ground, 0}});
        o.second_offsets.push_back({{0, 0, 0}});
    }
    a.tracks.push_back(o);
}

// Defaults by name. The first one shows its key 0 as the actor appears, before any
// time passes, so that key must not carry ground. Then the hit spheres.
bool ModelBuilder::write_defaults(AnimFile &a, std::string &why) const
{
    // a.defaults has a fixed number of slots, which the message gives as 8.
    if (defaults_.size() > a.defaults.size()) {
        why = "more than 8 default animations";
        return false;
    }
    for (size_t i = 0; i < defaults_.size(); i++) {
        int found = -1;
        // With duplicate names the last match would win; write_tracks has already rejected
        // duplicate names.
        for (size_t t = 0; t < tracks_.size(); t++) {
            found = tracks_[t].name == defaults_[i] ? (int)t : found;
        }
        if (found < 0) {
            why = "default animation " + defaults_[i] + " does not exist";
            return false;
        }
        // Only the first default's key 0 is checked for ground.
        if (i == 0 && tracks_[found].keys[0].distance != 0) {
            why = "default animation " + defaults_[i] + " covers ground into its first key";
            return false;
        }
        a.defaults[i] = found;
    }
    // With no defaults only slot 0 is set to −1; the other slots keep their values.
    if (defaults_.empty()) {
        a.defaults[0] = -1;
    }
    a.spheres = spheres_;
    for (const AnimSphereOut &s : spheres_) {
        // matrix counts bones from one because hit_sphere stores bone + 1, so the upper bound is
        // the bone count itself.
        if (s.matrix < 0 || s.matrix > (int)bones_.size()) {
            why = "a hit sphere is on a bone that does not exist";
            return false;
        }
    }
    return true;
}

// Mesh: positions in runs by bone; textures one per distinct look; opaque faces before
// the blended ones; then the mesh flags and the pictures swapped in.
bool ModelBuilder::write_mesh(ModelFiles &out, std::string &why) const
{
    MeshFile &m = out.mesh;
    // Positions are written first, because each face corner is offset by its bone's first
    // position.
    std::vector<uint32_t> first = write_positions(m);
    bool lit = write_faces(out, first);
    // The draw vertices are reordered before the size check, since the reordering keeps their
    // count.
    if (!order_draw_vertices(m, why)) {
        return false;
    }
    if (m.draw_vertices.size() > MAX_VERTICES || m.faces.size() > MAX_FACES) {
        why = "the mesh is larger than the engine draws";
        return false;
    }
    // A negative mesh_flags_ leaves the choice to whether any face is lit by normals.
    out.anim.mesh_flags = mesh_flags_ >= 0 ? mesh_flags_ : (lit ? MESH_LIT : 0);
    for (const Bitmap *b : swaps_) {
        // Swapped-in bitmaps are added only if no face named them, so each bitmap is listed once.
        if (std::find(out.bitmaps.begin(), out.bitmaps.end(), b) == out.bitmaps.end()) {
            out.bitmaps.push_back(b);
        }
    }
    return true;
}

// Each bone's positions in turn; returns the index of each bone's first.
std::vector<uint32_t> ModelBuilder::write_positions(MeshFile &m) const
{
    // m.bones runs parallel to m.positions and holds bone numbers counted from one.
    std::vector<uint32_t> first(bones_.size(), 0);
    for (size_t b = 0; b < bones_.size(); b++) {
        first[b] = (uint32_t)m.positions.size();
        for (const Vec3 &p : positions_[b]) {
            m.positions.push_back({{p.x, p.y, p.z}});
            m.bones.push_back((uint32_t)b + 1);
        }
    }
    return first;
}

// The faces, opaque ones first, with a texture per distinct look and a draw vertex per
// distinct corner, and the bitmaps they name. Returns whether a face is lit by normals.
bool ModelBuilder::write_faces(ModelFiles &out, const std::vector<uint32_t> &first) const
{
    MeshFile &m = out.mesh;
    std::map<std::string, uint32_t> textures;
    std::map<std::string, uint32_t> corners;
    bool lit = false;
    // Pass 0 writes unbatched faces and pass 1 batched ones, so the opaque faces come first.
    for (int pass = 0; pass < 2; pass++) {
        for (const Face &f : faces_) {
            const Paint &paint = paints_[f.paint];
            if (batched(paint) != (pass == 1)) {
                continue;
            }
            uint32_t flags = texture_flags(paint);
            // The mesh is lit if any face uses Normal lighting on a texture that is not unlit.
            lit = lit || (!(flags & TEXTURE_UNLIT) && paint.light == Lighting::Normal);
            char key[256];
            // Faces share a texture index exactly when bitmap name, flags, animation speed and
            // animation mode all match.
            snprintf(key, sizeof(key), "%s|%x|%g|%d", paint.bitmap->name.c_str(), flags, paint.anim_speed,
                     paint.anim_mode);
            auto found = textures.find(key);
            if (found == textures.end()) {
                MeshTexture tex;
                tex.flags = flags;
                tex.anim_speed = paint.anim_speed;
                tex.anim_mode = paint.anim_mode;
                tex.colour = model_texture_name(*paint.bitmap, false);
                // The string "(null)" is written as the mask name when the bitmap has no mask.
                tex.mask = paint.bitmap->draw_mask ? model_texture_name(*paint.bitmap, true) : "(null)";
                found = textures.emplace(key, (uint32_t)m.textures.size()).first;
                m.textures.push_back(tex);
                bool known = false;
                // Bitmaps are compared by pointer, so each is listed once however many textures
                // use it.
                for (const Bitmap *b : out.bitmaps) {
                    known = known || b == paint.bitmap;
                }
                if (!known) {
                    out.bitmaps.push_back(paint.bitmap);
                }
            }
            MeshFace face;
            face.word = found->second | (paint.light == Lighting::Radial ? FACE_RADIAL : 0);
            for (int k = 0; k < 3; k++) {
                const Corner &c = f.c[k];
                MeshDrawVertex d;
                d.u = c.u;
                d.v = c.v;
                d.rgba = {{c.colour.r, c.colour.g, c.colour.b, c.colour.a}};
                d.normal[0] = f.normal.x;
                d.normal[1] = f.normal.y;
                d.normal[2] = f.normal.z;
                // The corner's index within its bone plus the bone's first index gives the
                // position's index in the whole mesh.
                d.position = first[f.bone] + (uint32_t)c.position;
                char ck[256];
                // The floats are printed in hex (%a), so two corners share a draw vertex only when
                // every field has the same bits.
                snprintf(ck, sizeof(ck), "%u|%a|%a|%02x%02x%02x%02x|%a|%a|%a", d.position, d.u, d.v, d.rgba[0],
                         d.rgba[1], d.rgba[2], d.rgba[3], d.normal[0], d.normal[1], d.normal[2]);
                auto at = corners.find(ck);
                if (at == corners.end()) {
                    at = corners.emplace(ck, (uint32_t)m.draw_vertices.size()).first;
                    m.draw_vertices.push_back(d);
                }
                face.index[k] = at->second;
            }
            m.faces.push_back(face);
        }
    }
    return lit;
}

// Bitmap names and bytes.

std::string model_texture_name(const Bitmap &b, bool mask)
{
    // The name is relative to the model's folder. An animated bitmap (frames > 0) is named by its
    // folder, without ".bmp".
    std::string name = "../" + std::string(ASSET_STYLES) + "/bitmaps/" + b.name + (mask ? "m" : "");
    return b.frames > 0 ? name : name + ".bmp";
}

std::string model_bitmap_path(const Bitmap &b, int frame, bool mask)
{
    std::string base = std::string(ASSET_STYLES) + "/bitmaps/" + b.name;
    // A bitmap with frames > 0 is a folder of five-digit frame files, for example frame 3 is
    // "/00003.bmp". Its mask goes in a folder whose name ends in "m".
    if (b.frames == 0) {
        return base + (mask ? "m" : "") + ".bmp";
    }
    char digits[16];
    snprintf(digits, sizeof(digits), "/%05d.bmp", frame);
    return base + (mask ? "m" : "") + digits;
}

Bytes model_bitmap_bytes(const Bitmap &b, int frame, bool mask)
{
    if (mask) {
        // Empty bytes when the bitmap has no drawer for the requested picture.
        return b.draw_mask ? bmp_write_grey(b.draw_mask(frame)) : Bytes{};
    }
    return b.draw ? bmp_write_24(b.draw(frame)) : Bytes{};
}

// The families' files, built once.

namespace {

// The builder is kept even when finish fails, so model_family_builder can still return it.
struct FamilyEntry {
    std::unique_ptr<ModelBuilder> builder;
    ModelFiles files;
    bool ok = false;
};

FamilyEntry *family_entry(const std::string &key)
{
    // The cache is keyed by "folder/name". Failed builds are cached too, so each error is printed
    // only once.
    static std::map<std::string, std::unique_ptr<FamilyEntry>> built;
    auto found = built.find(key);
    if (found != built.end()) {
        return found->second.get();
    }
    for (int i = 0; i < MODEL_FAMILY_COUNT; i++) {
        const ModelFamily &f = MODEL_FAMILIES[i];
        if (key != std::string(f.folder) + "/" + f.name) {
            continue;
        }
        auto e = std::make_unique<FamilyEntry>();
        e->builder = std::make_unique<ModelBuilder>(f.folder, f.name);
        f.build(*e->builder);
        std::string error;
        e->ok = e->builder->finish(e->files, error);
        if (!e->ok) {
            fprintf(stderr, "assetgen: %s\n", error.c_str());
        }
        return built.emplace(key, std::move(e)).first->second.get();
    }
    // Unknown keys are not cached and give nullptr.
    return nullptr;
}

// Bitmaps of every family by name, for the catalogue's builders.
std::map<std::string, const Bitmap *> &bitmap_registry()
{
    // Filled only by models_add_to_catalogue; build_model_bitmap finds nothing before that runs.
    static std::map<std::string, const Bitmap *> registry;
    return registry;
}

Bytes build_model_file(const AssetEntry &e)
{
    const ModelFiles *files = model_family_files(e.name);
    if (!files) {
        return Bytes{};
    }
    // param 0 is the anim.bin entry and param 1 the model.bin entry, as the catalogue lists them.
    return e.param == 0 ? anim_write(files->anim) : model_write(files->mesh);
}

Bytes build_model_bitmap(const AssetEntry &e)
{
    auto found = bitmap_registry().find(e.name);
    if (found == bitmap_registry().end()) {
        return Bytes{};
    }
    // param is the frame number; the Mask kind selects the mask picture.
    return model_bitmap_bytes(*found->second, e.param, e.kind == AssetKind::Mask);
}

}  // namespace

const ModelFiles *model_family_files(const std::string &key)
{
    FamilyEntry *e = family_entry(key);
    // Only a family whose finish succeeded gives files.
    return e && e->ok ? &e->files : nullptr;
}

const ModelBuilder *model_family_builder(const std::string &key)
{
    FamilyEntry *e = family_entry(key);
    return e ? e->builder.get() : nullptr;
}

void models_add_to_catalogue(std::vector<AssetEntry> &c)
{
    std::set<std::string> listed;
    for (int i = 0; i < MODEL_FAMILY_COUNT; i++) {
        const ModelFamily &f = MODEL_FAMILIES[i];
        std::string key = std::string(f.folder) + "/" + f.name;
        std::string dir = std::string(ASSET_STYLES) + "/" + key + "/";
        // Both entries carry the family key as their name, which build_model_file looks up again
        // when it writes.
        c.push_back({dir + "anim.bin", AssetKind::Model, 0, key, build_model_file});
        c.push_back({dir + "model.bin", AssetKind::Model, 1, key, build_model_file});
        // The family is built here, at listing time, through family_entry's cache.
        const ModelFiles *files = model_family_files(key);
        for (const Bitmap *b : files ? files->bitmaps : std::vector<const Bitmap *>{}) {
            // A reference into the registry, so the assignment below records the bitmap. If two
            // different bitmaps share a name, a warning is printed and the later one wins.
            const Bitmap *&known = bitmap_registry()[b->name];
            if (known && known != b) {
                fprintf(stderr, "assetgen: two bitmaps are named %s\n", b->name.c_str());
            }
            known = b;
            if (!b->draw) {
                continue;   // a picture another part of the catalogue writes (floor-1_3)
            }
            // A bitmap with no frames is still written once, as frame 0.
            int frames = b->frames > 0 ? b->frames : 1;
            for (int frame = 0; frame < frames; frame++) {
                for (bool mask : {false, true}) {
                    if (mask && !b->draw_mask) {
                        continue;
                    }
                    std::string path = model_bitmap_path(*b, frame, mask);
                    // listed drops paths already added by another family that shares the bitmap.
                    if (listed.insert(path).second) {
                        c.push_back({path, mask ? AssetKind::Mask : AssetKind::Bitmap, frame, b->name,
                                     build_model_bitmap});
                    }
                }
            }
        }
    }
}

