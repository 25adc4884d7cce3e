/*
 * Finds transforms by name and strips clone marks from names. FindDeepChild goes level by level,
 * wants the exact name and also looks at inactive objects; FindChildRecursively goes branch by
 * branch, accepts part of a name and skips inactive ones.
 */
#include "core/bootstrap/BehaviourUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cctype>
#include <deque>

// The parent itself is tested first, and of several matches the one fewest levels below it wins.
engine::Transform* BehaviourUtils::FindDeepChild(engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    std::deque<engine::Transform*> queue{parent};
    while (!queue.empty()) {
        engine::Transform* t = queue.front();
        queue.pop_front();
        if (t->GetSceneObject()->GetName() == name) return t;
        for (engine::Transform* child : t->Children())
            if (!child->IsDestroyed()) queue.push_back(child);
    }
    return nullptr;
}

std::string BehaviourUtils::OriginalName(std::string_view name) {
    std::string s(name);
    static const std::string clone = "(Clone)";
    // Every mark goes, wherever it stands: "Knife(Clone)(Clone) " becomes "Knife" once the spaces
    // are trimmed.
    for (auto pos = s.find(clone); pos != std::string::npos; pos = s.find(clone)) s.erase(pos, clone.size());
    size_t begin = 0, end = s.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(s[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
    return s.substr(begin, end - begin);
}

std::string BehaviourUtils::OriginalName(const engine::Object* object) {
    return object ? OriginalName(object->GetName()) : std::string();
}

engine::Transform* BehaviourUtils::FindChildRecursively(engine::Transform* transform, std::string_view subString) {
    // An inactive object ends the search of its whole branch, even if its own name matches.
    if (!transform || !transform->GetSceneObject()->IsActiveInHierarchy()) return nullptr;
    if (transform->GetSceneObject()->GetName().find(subString) != std::string::npos) return transform;
    for (engine::Transform* child : transform->Children())
        if (engine::Transform* found = FindChildRecursively(child, subString)) return found;
    return nullptr;
}
