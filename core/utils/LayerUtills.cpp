/*
 * Translates between layer names, indices and bit masks, and applies them to objects and ground
 * raycasts. Masks are built from the index GetLayer finds, one bit per layer.
 */
#include "core/utils/LayerUtills.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/log/Log.h"

int LayerUtills::GetLayer(std::string_view name) { return engine::Layers::NameToLayer(name); }

std::string LayerUtills::GetLayer(int index) {
    if (index < 0 || index > 31) return {};
    return engine::Layers::LayerToName(index);
}

unsigned LayerUtills::GetLayerMask(std::string_view name) {
    const int layer = GetLayer(name);
    // Layer 3 gives 1u << 3 = 8; the -1 of an unknown name must not reach the shift, which is
    // undefined for negative counts.
    return layer < 0 ? 0u : 1u << layer;
}

unsigned LayerUtills::GetLayerMask(const std::vector<std::string>& names) {
    unsigned mask = 0;
    for (const std::string& name : names) mask |= GetLayerMask(name);
    return mask;
}

void LayerUtills::SetLayerRecursively(engine::SceneObject* object, int layer) {
    if (!engine::Object::IsAlive(object)) return;
    if (layer < 0 || layer > 31) {
        engine::Log::Error("Invalid layer " + std::to_string(layer) + " for " + object->GetName());
        return;
    }
    object->SetLayerRecursively(layer);
}

bool LayerUtills::Contains(unsigned mask, int layer) {
    if (layer < 0 || layer > 31) return false;
    // Adding a bit that is already set changes nothing: with mask 9, layer 3 gives 9 | 8 = 9,
    // true, while layer 1 gives 11, false.
    return (mask | (1u << layer)) == mask;
}

bool LayerUtills::LocateToNearestLayer(engine::Transform* transform, const glm::vec3& point, unsigned mask) {
    if (!transform || transform->IsDestroyed()) return false;
    engine::RaycastHit hit;
    // Starting above the point also finds ground slightly higher than it: for point.y = 2, a
    // surface at 2.5 is hit.
    if (!engine::Physics::Raycast(point + glm::vec3(0, 1, 0), glm::vec3(0, -1, 0), hit, 100.0f, mask)) return false;
    transform->SetPosition({point.x, hit.point.y + 0.1f, point.z});
    return true;
}
