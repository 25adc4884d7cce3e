#pragma once
// World-wide physics settings: designer data in data/PhysicsSettings.json,
//   { "gravity": [0, -9.81, 0], "solverIterations": 10,
//     "ignore": [["Trigger", "Trigger"], ["Ragdoll", "Water"]] }
// where "ignore" lists pairs of layer names that never collide.
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PhysicsSettings {
    /// m/s^2. Earth is (0, -9.81, 0).
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    /// Solver passes per step: 10 keeps a 13-part ragdoll together; more is
    /// stiffer and slower.
    int solverIterations = 10;
    /// Share of a joint's drift removed per step, 0.1 (soft) .. 0.8 (firm).
    float jointErrorReduction = 0.4f;
    /// Position passes over the joints after each step: they close the gaps
    /// that fast spins and hard landings open (0 turns them off; 8 keeps the
    /// 13-part ragdoll within 3 mm when dropped from 2 m or punched with
    /// 150 N*s, where 0 leaves gaps of 5 to 14 cm).
    int jointProjectionPasses = 8;
    /// Surfaces closer than this count as touching for collision events, m.
    float contactOffset = 0.01f;
    /// Approach speed below which nothing bounces, m/s.
    float bounceThreshold = 1.0f;
    /// Friction and bounciness of colliders without a material.
    float defaultFriction = 0.6f;
    float defaultBounciness = 0.0f;
    /// Whether ray casts and overlaps report triggers by default.
    bool queriesHitTriggers = true;
    /// Layer pairs by name that never collide (resolved by Resolve()).
    std::vector<std::vector<std::string>> ignore;

    /// Per layer, the layers it collides with (bit i of [j] = j meets i).
    std::array<unsigned, 32> collisionMasks = AllLayers();

    static std::array<unsigned, 32> AllLayers() {
        std::array<unsigned, 32> m;
        m.fill(0xFFFFFFFFu);
        return m;
    }

    // Bounds keep the solver finite: past them a duel runs on NaN. They are
    // wide (100 g of gravity, 1000 solver passes) so that tuning is not held back.
    static void Reflect(Reflector<PhysicsSettings>& r) {
        r.Field("gravity", &PhysicsSettings::gravity, {-1000.0, 1000.0})
            .Field("solverIterations", &PhysicsSettings::solverIterations, {1, 1000})
            .Field("jointErrorReduction", &PhysicsSettings::jointErrorReduction, {0.0, 1.0})
            .Field("jointProjectionPasses", &PhysicsSettings::jointProjectionPasses, {0, 100})
            .Field("contactOffset", &PhysicsSettings::contactOffset, {0.0, 1.0})
            .Field("bounceThreshold", &PhysicsSettings::bounceThreshold, {0.0, 1000.0})
            .Field("defaultFriction", &PhysicsSettings::defaultFriction, {0.0, 100.0})
            .Field("defaultBounciness", &PhysicsSettings::defaultBounciness, {0.0, 1.0})
            .Field("queriesHitTriggers", &PhysicsSettings::queriesHitTriggers)
            .Field("ignore", &PhysicsSettings::ignore);
    }
};

/// Reads the settings file (default: <data root>/PhysicsSettings.json) and
/// turns the "ignore" names into collision masks with the current layer
/// names (load data/Layers.json first). Errors name the file and the field
/// and leave that field at its default; nullopt only when the file is
/// missing or not JSON.
std::optional<PhysicsSettings> LoadPhysicsSettings(const std::string& file = {});

} // namespace engine
