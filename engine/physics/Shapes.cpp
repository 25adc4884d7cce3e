// The collider shapes: Bullet shape building and closest points.
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER(BoxCollider)
ENGINE_REGISTER(SphereCollider)
ENGINE_REGISTER(CapsuleCollider)
ENGINE_REGISTER(MeshCollider)
ENGINE_REGISTER(PlaneCollider)

namespace {
// A concave mesh shape that owns the arrays Bullet reads from.
struct MeshArrays {
    // The vectors must be declared before array: members are built in declaration order, and array
    // takes raw pointers into them. Resizing either vector later would leave those pointers
    // dangling.
    std::vector<float> points;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    MeshArrays(std::vector<float> p, std::vector<int> i)
        : points(std::move(p)), indices(std::move(i)),
          array(static_cast<int>(indices.size() / 3), indices.data(), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(points.size() / 3), points.data(), 3 * static_cast<int>(sizeof(float))) {}
};
// MeshArrays has to be the first base, so the arrays exist before the Bullet shape builds its tree
// from them and are destroyed after it.
struct OwnedMeshShape : MeshArrays, btBvhTriangleMeshShape {
    OwnedMeshShape(std::vector<float> p, std::vector<int> i) : MeshArrays(std::move(p), std::move(i)), btBvhTriangleMeshShape(&array, true) {}
};

// Bullet rounds convex shapes by a margin; keep it small against the size so
// boxes keep their corners. m.
constexpr float MaxMargin = 0.02f;
// A tenth of the smallest half size, held between 0.5 mm and 20 mm: a half size of 0.05 gives
// 0.005, and 0.5 would give 0.05 but is cut to 0.02.
float MarginFor(float smallestHalfSize) { return std::max(0.0005f, std::min(MaxMargin, smallestHalfSize * 0.1f)); }
} // namespace

// ---------------------------------------------------------------- box

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = size;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape() const {
    // The floor of 0.1 mm keeps a flat or zero-sized box from giving Bullet an empty extent.
    glm::vec3 half = glm::max(glm::abs(_size) * Scale() * 0.5f, glm::vec3(1e-4f));
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    shape->setMargin(MarginFor(std::min({half.x, half.y, half.z}))); // keeps the outer size
    return shape;
}

glm::vec3 BoxCollider::ClosestPointInShape(const glm::vec3& p) const {
    glm::vec3 half = glm::abs(_size) * Scale() * 0.5f;
    // Clamping per axis leaves an inner point unchanged and moves an outer one to the surface:
    // with half sizes of 1, (2, 0.5, 0) becomes (1, 0.5, 0).
    return glm::clamp(p, -half, half);
}

// ---------------------------------------------------------------- sphere

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape() const {
    glm::vec3 s = Scale();
    return std::make_unique<btSphereShape>(std::max(1e-4f, std::abs(_radius) * std::max({s.x, s.y, s.z})));
}

glm::vec3 SphereCollider::ClosestPointInShape(const glm::vec3& p) const {
    glm::vec3 s = Scale();
    float r = std::abs(_radius) * std::max({s.x, s.y, s.z});
    float d = glm::length(p);
    // With r at or above zero, a point at the centre takes the first branch, so the division never
    // sees d = 0.
    return d <= r ? p : p * (r / d);
}

// ---------------------------------------------------------------- capsule

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}
void CapsuleCollider::SetHeight(float height) {
    _height = height;
    MarkChanged();
}
void CapsuleCollider::SetDirection(int direction) {
    _direction = std::clamp(direction, 0, 2);
    MarkChanged();
}

// The height counts both caps, so the straight part is what remains after taking off the radius at
// each end. At scale 1, radius 0.5 and height 2 give a half segment of 0.5; a height below 1 gives
// 0, which is a sphere.
void CapsuleCollider::Dimensions(float& radius, float& halfSegment) const {
    glm::vec3 s = Scale();
    // Clamped here as well as in the setter, so that an out-of-range _direction cannot index
    // outside the scale vector.
    int axis = std::clamp(_direction, 0, 2);
    // The two axes across the capsule, wrapping round: for axis 2 they are 0 and 1. The larger
    // scale wins because the cross-section must stay round.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    radius = std::max(1e-4f, std::abs(_radius) * across);
    float length = std::abs(_height) * s[axis];
    halfSegment = std::max(0.0f, length * 0.5f - radius);
}

// Bullet's capsule height is the distance between the cap centres, not the full length, hence half
// * 2. Its plain btCapsuleShape lies along Y.
std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape() const {
    float r, half;
    Dimensions(r, half);
    switch (std::clamp(_direction, 0, 2)) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, half * 2);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, half * 2);
        default: return std::make_unique<btCapsuleShape>(r, half * 2);
    }
}

glm::vec3 CapsuleCollider::ClosestPointInShape(const glm::vec3& p) const {
    float r, half;
    Dimensions(r, half);
    int axis = std::clamp(_direction, 0, 2);
    glm::vec3 onSegment(0.0f);
    // The nearest point on the inner segment turns the rest into a sphere test around that point.
    // A point on the segment itself has len = 0 and returns unchanged, as the radius is at least
    // 1e-4.
    onSegment[axis] = std::clamp(p[axis], -half, half);
    glm::vec3 d = p - onSegment;
    float len = glm::length(d);
    return len <= r ? p : onSegment + d * (r / len);
}

// ---------------------------------------------------------------- mesh

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles) {
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    MarkChanged();
}
void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape() const {
    glm::vec3 s = GetTransform() ? Scale() : glm::vec3(1.0f);
    size_t triangles = _triangles.size() / 3;
    bool valid = triangles > 0 && _triangles.size() % 3 == 0;
    // Every index is checked before any shape is built, since Bullet would read the vertex array
    // with it directly.
    for (int i : _triangles) valid = valid && i >= 0 && static_cast<size_t>(i) < _vertices.size();
    if (!valid) {
        Log::Error("Physics: MeshCollider on '" + GetName() + "' has no valid triangles (" + std::to_string(_vertices.size()) +
                   " vertices, " + std::to_string(_triangles.size()) + " indices)");
        // A tiny sphere stands in, so callers still get a non-null shape for a broken mesh.
        return std::make_unique<btSphereShape>(1e-4f);
    }
    // Vertices are in object space; the shape's frame sits at the centre offset.
    glm::vec3 offset = GetCenter() * s;
    // The hull is made from all the vertices; the triangles matter here only for the check above.
    if (_convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const glm::vec3& v : _vertices) {
            glm::vec3 p = v * s - offset;
            // Passing false puts off the bounds update, which is then done once after the last
            // point and after the margin is set.
            hull->addPoint(btVector3(p.x, p.y, p.z), false);
        }
        hull->setMargin(0.005f); // hulls grow by their margin: keep it small
        hull->recalcLocalAabb();
        return hull;
    }
    std::vector<float> points;
    for (const glm::vec3& v : _vertices) {
        glm::vec3 p = v * s - offset;
        points.insert(points.end(), {p.x, p.y, p.z});
    }
    return std::make_unique<OwnedMeshShape>(std::move(points), _triangles);
}

namespace {
// Tests the corners and edges first, and returns the nearest point of the first region that holds
// p; what is left lies over the face. va, vb and vc are unscaled barycentric weights. For a =
// (0,0,0), b = (1,0,0), c = (0,1,0) and p = (0.25,0.25,1) they are 0.5, 0.25 and 0.25, giving
// (0.25,0.25,0).
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Ericson, Real-Time Collision Detection, 5.1.5.
    glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    glm::vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    glm::vec3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}
} // namespace

// Walks every triangle, so the cost grows with the mesh. A concave mesh gives the nearest surface
// point for any p; a convex one returns p itself when it lies inside. Invalid indices return the
// query point unchanged.
glm::vec3 MeshCollider::ClosestPointInShape(const glm::vec3& pShape) const {
    // The shape frame sits at the centre offset; vertices are relative to the object.
    glm::vec3 s = Scale();
    glm::vec3 p = pShape + GetCenter() * s;
    if (_triangles.size() % 3 != 0) return pShape;
    for (int i : _triangles)
        if (i < 0 || static_cast<size_t>(i) >= _vertices.size()) return pShape;
    // Starting from p makes an empty triangle list return the query point.
    glm::vec3 best = p;
    float bestDistance = std::numeric_limits<float>::infinity();
    bool inside = _convex && !_triangles.empty();
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        glm::vec3 a = _vertices[static_cast<size_t>(_triangles[i])] * s;
        glm::vec3 b = _vertices[static_cast<size_t>(_triangles[i + 1])] * s;
        glm::vec3 c = _vertices[static_cast<size_t>(_triangles[i + 2])] * s;
        glm::vec3 q = ClosestOnTriangle(p, a, b, c);
        float d = glm::length(p - q);
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
        // Convex meshes wound outwards: inside is behind every face.
        if (inside && glm::dot(glm::cross(b - a, c - a), p - a) > 0) inside = false;
    }
    // Takes the offset off again, so the result is in the same shape frame as the argument.
    return (inside ? p : best) - GetCenter() * s;
}

// ---------------------------------------------------------------- plane

std::unique_ptr<btCollisionShape> PlaneCollider::BuildShape() const { return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0); }

// Everything at or below y = 0 counts as inside, matching the upward plane through the origin
// built above. x and z play no part.
glm::vec3 PlaneCollider::ClosestPointInShape(const glm::vec3& p) const { return p.y <= 0 ? p : glm::vec3(p.x, 0, p.z); }

} // namespace engine
