#include "core/utils/LayerUtills.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

int LayerUtills::GetLayer(std::string_view name) { return engine::Layers::NameToLayer(name); }

std::string LayerUtills::GetLayer(int index) {
    if (index < 0 || index > 31) return {};
    return engine::Layers::LayerToName(index);
}

unsigned LayerUtills::GetLayerMask(std::string_view name) {
    const int layer = GetLayer(name);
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
    return (mask | (1u << layer)) == mask;
}
