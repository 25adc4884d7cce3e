/*
 * Builds triangle meshes, procedural or handed in, and tracks which GPU copies can be freed. A
 * geometry getter calls Build, which on first use fills a Builder for the shape and passes it to
 * SetGeometry, the one place where geometry is checked, bounds are computed and the version goes
 * up. Primitive shares meshes between equal descriptions through a cache. A destroyed mesh puts
 * its uid on a mutex-guarded list that TakeReleasedGpuResources hands over and empties.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

ENGINE_REGISTER(engine::Mesh)

namespace engine {
namespace {

// Vertex data under construction: p, n and uv run in parallel, and idx refers to them by the
// number Add returns. Quad takes its corners in order around the edge and splits along a-c.
struct Builder {
    std::vector<glm::vec3> p, n;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> idx;
    uint32_t Add(glm::vec3 pos, glm::vec3 nor, glm::vec2 t) {
        p.push_back(pos);
        n.push_back(nor);
        uv.push_back(t);
        return static_cast<uint32_t>(p.size() - 1);
    }
    void Tri(uint32_t a, uint32_t b, uint32_t c) { idx.insert(idx.end(), {a, b, c}); }
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { Tri(a, b, c); Tri(a, c, d); }
};

// A face seen from outside: `u` points to the viewer's right, `v` up.
void Face(Builder& b, glm::vec3 center, glm::vec3 n, glm::vec3 v, glm::vec2 half) {
    // Both n and v have to be unit length and at right angles, or the face is skewed or scaled.
    // For n = +Z and v = +Y this gives u = -X, the right-hand side of someone looking at the
    // front.
    glm::vec3 u = glm::cross(n, v);
    glm::vec3 hu = u * half.x, hv = v * half.y;
    uint32_t i0 = b.Add(center - hu - hv, n, {0, 0});
    uint32_t i1 = b.Add(center + hu - hv, n, {1, 0});
    uint32_t i2 = b.Add(center + hu + hv, n, {1, 1});
    uint32_t i3 = b.Add(center - hu + hv, n, {0, 1});
    b.Quad(i0, i1, i2, i3);
}

void BuildBox(Builder& b, glm::vec3 s) {
    glm::vec3 h = s * 0.5f;
    Face(b, {0, 0, h.z}, {0, 0, 1}, {0, 1, 0}, {h.x, h.y});
    Face(b, {0, 0, -h.z}, {0, 0, -1}, {0, 1, 0}, {h.x, h.y});
    Face(b, {h.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, {h.z, h.y});
    Face(b, {-h.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {h.z, h.y});
    Face(b, {0, h.y, 0}, {0, 1, 0}, {0, 0, 1}, {h.x, h.z});
    Face(b, {0, -h.y, 0}, {0, -1, 0}, {0, 0, -1}, {h.x, h.z});
}

// Direction around the Y axis for texture coordinate u: u = 0.5 faces +Z and
// u grows towards the right of a viewer in front (towards -X).
glm::vec3 Around(float u) {
    // u = 0.5 gives angle 0 and +Z; u = 0.75 gives a quarter turn and -X. u = 0 and u = 1 both
    // give -Z, where the texture seam lies.
    float a = (u - 0.5f) * glm::two_pi<float>();
    return {-std::sin(a), 0, std::cos(a)};
}

// A sphere of `radius` whose upper half is raised by `lift` and lower half
// lowered by it (lift 0: a sphere; > 0: a capsule along Y).
void BuildRounded(Builder& b, float radius, float lift, int segments) {
    // The count is made even so that one ring lies on the equator, where the halves are split: 24
    // segments give 12 rings, 10 give 5 and then 6.
    int rings = std::max(4, segments / 2);
    if (rings % 2) ++rings;
    float total = 2 * radius + 2 * lift;
    auto base = static_cast<uint32_t>(b.p.size());
    // Duplicate the equator ring when lifted so the cylinder part has its own rows.
    std::vector<std::pair<float, float>> rows; // (theta, y offset)
    for (int i = 0; i <= rings; ++i) {
        float theta = glm::pi<float>() * i / rings;
        bool upper = i <= rings / 2;
        rows.push_back({theta, upper ? lift : -lift});
        if (lift > 0 && i == rings / 2) rows.push_back({theta, -lift});
    }
    for (auto [theta, off] : rows) {
        bool pole = theta <= 0 || theta >= glm::pi<float>();
        float y = (theta <= 0 ? 1.0f : theta >= glm::pi<float>() ? -1.0f : std::cos(theta)) * radius + off;
        float ringR = pole ? 0.0f : std::sin(theta) * radius;
        // v runs with height from 0 at the bottom to 1 at the top, straight part included: with
        // radius 0.5 and lift 0.5 the upper equator row at y = 0.5 gets (0.5 + 1) / 2 = 0.75. A
        // shape without height gets 0.5 instead of a division by zero.
        float v = total > 0 ? (y + radius + lift) / total : 0.5f;
        // One column more than there are segments: the first and last share a position but need u
        // = 0 and u = 1, or the texture would run backwards across the last segment.
        for (int j = 0; j <= segments; ++j) {
            float u = static_cast<float>(j) / segments;
            glm::vec3 around = Around(u);
            glm::vec3 n = pole ? glm::vec3(0, theta <= 0 ? 1.0f : -1.0f, 0)
                               : around * std::sin(theta) + glm::vec3(0, std::cos(theta), 0);
            b.Add(around * ringR + glm::vec3(0, y, 0), glm::normalize(n), {u, v});
        }
    }
    auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r + 1 < rows.size(); ++r)
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            // a and d lie on the upper row, bb and c below them, with d and c to the right; a, bb,
            // c, d is thus counter-clockwise from outside.
            uint32_t a = base + r * stride + j, d = a + 1, bb = a + stride, c = bb + 1;
            // At a pole one edge of the quad has no length: one triangle is enough.
            if (r == 0) b.Tri(a, bb, c);
            else if (r + 2 == rows.size()) b.Tri(a, c, d);
            else b.Quad(a, bb, c, d);
        }
}

void BuildCylinder(Builder& b, float radius, float height, int segments) {
    float h = height * 0.5f;
    auto base = static_cast<uint32_t>(b.p.size());
    for (int row = 0; row < 2; ++row)
        for (int j = 0; j <= segments; ++j) {
            float u = static_cast<float>(j) / segments;
            glm::vec3 around = Around(u);
            b.Add(around * radius + glm::vec3(0, row == 0 ? h : -h, 0), around, {u, row == 0 ? 1.0f : 0.0f});
        }
    auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) b.Quad(base + j, base + stride + j, base + stride + j + 1, base + j + 1);
    // The caps get their own rim vertices, since the wall's normals point sideways and sharing
    // them would shade the edge round.
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap == 0 ? h : -h;
        glm::vec3 n(0, cap == 0 ? 1 : -1, 0);
        uint32_t center = b.Add({0, y, 0}, n, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(b.p.size());
        for (int j = 0; j <= segments; ++j) {
            glm::vec3 around = Around(static_cast<float>(j) / segments);
            b.Add(around * radius + glm::vec3(0, y, 0), n, {0.5f - around.x * 0.5f, 0.5f + around.z * 0.5f});
        }
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            // Around runs counter-clockwise seen from above but clockwise from below, so the lower
            // cap swaps its last two corners to face outwards.
            if (cap == 0) b.Tri(center, first + j, first + j + 1);
            else b.Tri(center, first + j + 1, first + j);
        }
    }
}

// Turns a shape built along Y to lie along X (0) or Z (2).
void Orient(Builder& b, int direction, size_t from) {
    if (direction == 1) return;
    // Both turns are rotations; merely swapping two axes would mirror the shape and reverse its
    // winding.
    auto turn = [direction](glm::vec3 v) {
        return direction == 0 ? glm::vec3(v.y, -v.x, v.z)   // Y -> X, a rotation about Z
                              : glm::vec3(v.x, -v.z, v.y);  // Y -> Z, a rotation about X
    };
    for (size_t i = from; i < b.p.size(); ++i) {
        b.p[i] = turn(b.p[i]);
        b.n[i] = turn(b.n[i]);
    }
}

std::mutex& ReleasedMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}
// Never destroyed: meshes and textures held by other statics are released during exit too.
std::vector<uint64_t>& Released() {
    static auto* released = new std::vector<uint64_t>();
    return *released;
}

} // namespace

uint64_t Mesh::NextUid() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

void ReleaseGpuResource(uint64_t uid) {
    std::lock_guard lock(ReleasedMutex());
    Released().push_back(uid);
}

std::vector<uint64_t> TakeReleasedGpuResources() {
    std::lock_guard lock(ReleasedMutex());
    // Swapped out under the lock, so a released uid is handed over once; a caller that drops the
    // result loses it.
    return std::exchange(Released(), {});
}

Mesh::~Mesh() { ReleaseGpuResource(_uid); }

void Mesh::Build() const {
    if (_built) return;
    _built = true;
    // A custom mesh keeps whatever SetGeometry gave it, even through Rebuild.
    if (_shape == PrimitiveShape::Custom) return;
    int segments = std::clamp(_segments, 8, 64);
    Builder b;
    switch (_shape) {
    case PrimitiveShape::Box: BuildBox(b, _size); break;
    case PrimitiveShape::Sphere: BuildRounded(b, _radius, 0, segments); break;
    case PrimitiveShape::Capsule:
        // _height includes both round ends: height 2 and radius 0.5 leave a lift of 0.5. A height
        // below twice the radius gives lift 0, a plain sphere.
        BuildRounded(b, _radius, std::max(0.0f, _height * 0.5f - _radius), segments);
        Orient(b, _direction, 0);
        break;
    case PrimitiveShape::Cylinder:
        BuildCylinder(b, _radius, _height, segments);
        Orient(b, _direction, 0);
        break;
    case PrimitiveShape::Plane: Face(b, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {_size.x * 0.5f, _size.z * 0.5f}); break;
    case PrimitiveShape::Quad: Face(b, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, {_size.x * 0.5f, _size.y * 0.5f}); break;
    case PrimitiveShape::Custom: break;
    }
    // The cast lets a const getter fill the geometry; the members SetGeometry writes are mutable.
    const_cast<Mesh*>(this)->SetGeometry(std::move(b.p), std::move(b.n), std::move(b.uv), std::move(b.idx));
}

void Mesh::SetGeometry(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
                       std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes) {
    // Marks the mesh as built so that the next getter does not replace this geometry with the
    // procedural shape.
    _built = true;
    _positions = std::move(positions);
    _normals = std::move(normals);
    _uvs = std::move(uvs);
    _indices = std::move(indices);
    // Short or empty lists are padded and long ones cut, so the three vertex arrays have equal
    // length.
    _normals.resize(_positions.size(), glm::vec3(0, 1, 0));
    _uvs.resize(_positions.size(), glm::vec2(0));
    // Out-of-range indices would read past the GPU buffer: drop those triangles.
    std::vector<uint32_t> clean;
    clean.reserve(_indices.size());
    for (size_t i = 0; i + 2 < _indices.size(); i += 3)
        if (_indices[i] < _positions.size() && _indices[i + 1] < _positions.size() && _indices[i + 2] < _positions.size())
            clean.insert(clean.end(), {_indices[i], _indices[i + 1], _indices[i + 2]});
    _indices = std::move(clean);
    if (subMeshes.empty()) subMeshes.push_back({0, static_cast<uint32_t>(_indices.size())});
    for (auto& s : subMeshes) {
        // The start is clamped first so the unsigned subtraction below cannot wrap: with 36
        // indices, {30, 12} becomes {30, 6} and {40, 6} becomes {36, 0}.
        s.firstIndex = std::min<uint32_t>(s.firstIndex, static_cast<uint32_t>(_indices.size()));
        s.indexCount = std::min<uint32_t>(s.indexCount, static_cast<uint32_t>(_indices.size()) - s.firstIndex);
    }
    _subMeshes = std::move(subMeshes);
    _bounds = {};
    if (!_positions.empty()) {
        glm::vec3 lo = _positions[0], hi = _positions[0];
        for (auto& p : _positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        _bounds = Bounds::FromMinMax(lo, hi);
    }
    ++_version;
}

void Mesh::Rebuild() {
    _built = false;
    Build();
}

std::shared_ptr<Mesh> Mesh::Primitive(const ShapeDescription& s, int segments) {
    using Key = std::tuple<int, float, float, float, float, float, int, int>;
    // Weak entries leave ownership with the users: once the last one lets go, the next request
    // makes a new mesh. A cached mesh is shared, so changing its fields changes it for everyone
    // holding it.
    static std::map<Key, std::weak_ptr<Mesh>> cache;
    Key key{static_cast<int>(s.shape), s.size.x, s.size.y, s.size.z, s.radius, s.height, s.direction, segments};
    if (auto hit = cache[key].lock()) return hit;
    auto mesh = std::make_shared<Mesh>();
    mesh->_shape = s.shape;
    mesh->_size = s.size;
    mesh->_radius = s.radius;
    mesh->_height = s.height;
    mesh->_direction = s.direction;
    mesh->_segments = segments;
    mesh->SetName(std::string(EnumNames<PrimitiveShape>::Values()[static_cast<size_t>(s.shape)].first));
    cache[key] = mesh;
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreateBox(glm::vec3 size) {
    ShapeDescription s; s.shape = PrimitiveShape::Box; s.size = size; return Primitive(s);
}
std::shared_ptr<Mesh> Mesh::CreateSphere(float radius, int segments) {
    ShapeDescription s; s.shape = PrimitiveShape::Sphere; s.radius = radius; return Primitive(s, segments);
}
std::shared_ptr<Mesh> Mesh::CreateCapsule(float radius, float height, int direction, int segments) {
    ShapeDescription s; s.shape = PrimitiveShape::Capsule; s.radius = radius; s.height = height; s.direction = direction;
    return Primitive(s, segments);
}
std::shared_ptr<Mesh> Mesh::CreateCylinder(float radius, float height, int direction, int segments) {
    ShapeDescription s; s.shape = PrimitiveShape::Cylinder; s.radius = radius; s.height = height; s.direction = direction;
    return Primitive(s, segments);
}
std::shared_ptr<Mesh> Mesh::CreatePlane(float width, float depth) {
    ShapeDescription s; s.shape = PrimitiveShape::Plane; s.size = {width, 0, depth}; return Primitive(s);
}
std::shared_ptr<Mesh> Mesh::CreateQuad(float width, float height) {
    ShapeDescription s; s.shape = PrimitiveShape::Quad; s.size = {width, height, 0}; return Primitive(s);
}

} // namespace engine
