/*
 * Tracks the enabled renderers, manages the material in the first slot and computes world bounds
 * for culling or similar queries. Subclasses supply the mesh, and a renderer enters the list in
 * OnEnable and leaves it in OnDisable.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

ENGINE_REGISTER(engine::Renderer)

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
const bool g_reset = [] {
    Runtime::AddResetListener([] { Registry().clear(); });
    return true;
}();
} // namespace

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::OnEnable() {
    auto& r = Registry();
    // The search keeps a renderer enabled twice from being listed twice.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Renderer::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::shared_ptr<Material> Renderer::GetSharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) _materials.push_back(std::move(material));
    else _materials[0] = std::move(material);
    // The new material may be shared, so the next GetMaterial must clone it again.
    _ownsFirstMaterial = false;
}

// Clones at the first call and returns that same copy afterwards, until SetSharedMaterial clears
// the flag. An empty or null slot gets a clone of the default material.
std::shared_ptr<Material> Renderer::GetMaterial() {
    if (_materials.empty() || !_materials[0]) {
        SetSharedMaterial(Material::Default()->Clone());
        // Must come after SetSharedMaterial, which clears the flag.
        _ownsFirstMaterial = true;
    } else if (!_ownsFirstMaterial) {
        _materials[0] = _materials[0]->Clone();
        _ownsFirstMaterial = true;
    }
    return _materials[0];
}

glm::mat4 Renderer::GetDrawMatrix() const { return GetTransform()->LocalToWorldMatrix(); }

Bounds Renderer::GetWorldBounds() const {
    const Mesh* mesh = GetDrawMesh();
    glm::mat4 m = GetDrawMatrix();
    Bounds local = mesh ? mesh->GetBounds() : Bounds{};
    glm::vec3 c = glm::vec3(m * glm::vec4(local.center, 1));
    glm::vec3 e = local.extents;
    glm::vec3 we(0);
    // `m[j][i]` is column j, row i. Absolute values stop rotated axes from cancelling out: a unit
    // half-extent box turned 45 degrees about Z gets 0.71 + 0.71 = 1.41 in X and Y.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) we[i] += std::abs(m[j][i]) * e[j];
    return {c, we};
}

bool Renderer::IsVisible() const { return IsActiveAndEnabled() && GetDrawMesh() != nullptr; }

} // namespace engine
