#pragma once
// The level a combat object acts in: the first CommonLevel above it, else
// the current level (a projectile flies under the level's spawn root, a test
// arena may stand outside the levels manager).
class CommonLevel;
namespace engine {
class Component;
class Transform;
}

class CombatLevel {
public:
    static CommonLevel* Of(const engine::Component* component);
    /// True once that level is finished (no more shot or hit sounds then).
    static bool IsFinished(const engine::Component* component);
    /// Where objects spawned during play go: the level's spawn root, else the
    /// level itself; nullptr (the scene root) without a level.
    static engine::Transform* SpawnRoot(const engine::Component* component);
};
