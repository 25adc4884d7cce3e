/*
 * Keeps one process-wide table of accessors for component floats and turns the names used by clip
 * curves into entries of it. Registrations end in Add, while Find gives back a pointer into the
 * table plus the position of one float in its group. Entries are overwritten in place and none is
 * removed, so a pointer from Find stays usable.
 */
#include "engine/animation/AnimatableProperties.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <memory>

namespace engine {
namespace {

// unique_ptr keeps each group at one address for the animators that bound it.
std::vector<std::unique_ptr<AnimatablePropertyGroup>>& Groups() {
    // Built on first use, so a static object in another .cpp can register whatever order the
    // static objects are set up in.
    static std::vector<std::unique_ptr<AnimatablePropertyGroup>> groups;
    return groups;
}

// The Transform's own values. Euler and quaternion forms both drive the local
// rotation; a clip uses one or the other.
struct TransformProperties {
    TransformProperties() {
        AnimatableProperties::RegisterGroup<Transform>(
            "localPosition", "xyz", [](const Transform& t) { return glm::vec4(t.GetLocalPosition(), 0); },
            [](Transform& t, const glm::vec4& v) { t.SetLocalPosition(glm::vec3(v)); });
        AnimatableProperties::RegisterGroup<Transform>(
            "localScale", "xyz", [](const Transform& t) { return glm::vec4(t.GetLocalScale(), 0); },
            [](Transform& t, const glm::vec4& v) { t.SetLocalScale(glm::vec3(v)); });
        AnimatableProperties::RegisterGroup<Transform>(
            "localEulerAngles", "xyz", [](const Transform& t) { return glm::vec4(t.GetLocalEulerAngles(), 0); },
            [](Transform& t, const glm::vec4& v) { t.SetLocalEulerAngles(glm::vec3(v)); });
        AnimatableProperties::RegisterGroup<Transform>(
            "localRotation", "xyzw",
            [](const Transform& t) {
                glm::quat q = t.GetLocalRotation();
                return glm::vec4(q.x, q.y, q.z, q.w);
            },
            [](Transform& t, const glm::vec4& v) {
                // Blended keys leave the quaternion slightly short; a transform
                // needs a unit one. A degenerate blend keeps the old rotation.
                float len = glm::length(v);
                if (len < 1e-6f) return;
                // The quaternion constructor takes w first, while the vector carries it last.
                t.SetLocalRotation(glm::quat(v.w / len, v.x / len, v.y / len, v.z / len));
            });
    }
} g_transformProperties;

} // namespace

void AnimatableProperties::Add(AnimatablePropertyGroup group) {
    if (group.componentType.empty() || group.name.empty() || group.components.size() > 4 || !group.find || !group.get ||
        !group.set) {
        Log::Error("AnimatableProperties: refused the property '" + group.name + "' of '" + group.componentType +
                   "' (it needs a type, a name, at most 4 components and find/get/set)");
        return;
    }
    // Assigns into the existing object instead of swapping the pointer, which keeps the address
    // that animators hold.
    for (auto& g : Groups())
        if (g->componentType == group.componentType && g->name == group.name) {
            *g = std::move(group);
            return;
        }
    Groups().push_back(std::make_unique<AnimatablePropertyGroup>(std::move(group)));
}

AnimatablePropertyRef AnimatableProperties::Find(std::string_view componentType, std::string_view property) {
    // Single floats are tried by their whole name first, so such a name may itself contain a dot.
    for (auto& g : Groups())
        if (g->components.empty() && g->componentType == componentType && g->name == property) return {g.get(), 0};
    auto dot = property.rfind('.');
    // Exactly one character must follow the last dot: "localPosition.x" has its dot at 13 and a
    // size of 15, so it passes, while "localPosition.xy" finds nothing.
    if (dot == std::string_view::npos || dot + 2 != property.size()) return {};
    std::string_view name = property.substr(0, dot);
    char letter = property[dot + 1];
    for (auto& g : Groups()) {
        if (g->components.empty() || g->componentType != componentType || g->name != name) continue;
        // The letter's place in the group is also its place in the vec4: "w" in "xyzw" gives 3.
        auto index = g->components.find(letter);
        if (index != std::string::npos) return {g.get(), static_cast<int>(index)};
    }
    return {};
}

std::vector<std::string> AnimatableProperties::PropertyNames(std::string_view componentType) {
    std::vector<std::string> names;
    for (auto& g : Groups()) {
        if (g->componentType != componentType) continue;
        // A single float has no letters, so the loop below adds nothing for it.
        if (g->components.empty()) names.push_back(g->name);
        for (char c : g->components) names.push_back(g->name + "." + c);
    }
    return names;
}

} // namespace engine
