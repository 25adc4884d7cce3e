/*
 * Keeps one process-wide list of enabled lights, which OnEnable fills, OnDisable thins out and a
 * runtime reset empties, and picks the brightest from it as the sun.
 */
#include "engine/render/Light.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <algorithm>

ENGINE_REGISTER(engine::Light)

namespace engine {
namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> all;
    return all;
}
const bool g_reset = [] {
    Runtime::AddResetListener([] { Registry().clear(); });
    return true;
}();
} // namespace

const std::vector<Light*>& Light::All() { return Registry(); }

void Light::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Light::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

glm::vec3 Light::Direction() const { return glm::normalize(GetTransform()->Forward()); }

Light* Light::Sun() {
    Light* best = nullptr;
    // The comparison is strict, so of two equally bright lights the one enabled first stays the
    // sun.
    for (Light* l : Registry())
        if (!best || l->_intensity > best->_intensity) best = l;
    return best;
}

} // namespace engine
