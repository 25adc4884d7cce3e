#pragma once
// A headless engine with a camera rig built from designer JSON, the way a
// level template carries it.
#include "../support/EngineFixture.h"

#include "combat/camera/CameraController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <string>

inline nlohmann::json Vec(glm::vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

/// One camera mode as designer JSON.
inline nlohmann::json Mode(const std::string& type, glm::vec3 offset, glm::vec3 angle, float follow, float look,
                           float switchDuration, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json m = {{"Type", type},          {"PositionOffset", Vec(offset)}, {"Angle", Vec(angle)},
                        {"FollowSpeed", follow}, {"LookSpeed", look},           {"switchDuration", switchDuration}};
    for (auto it = extra.begin(); it != extra.end(); ++it) m[it.key()] = it.value();
    return m;
}

class CameraFixture : public EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// The modes most tests use: "Snap" reaches its pose every frame (speed x frame >= 1).
    static nlohmann::json DefaultModes() {
        return nlohmann::json::array({
            Mode("Menu", {0, 3, -8}, {14, 0, 0}, 3, 3, 0.5f),
            Mode("Game", {0, 2, -6}, {10, 0, 0}, 4, 4, 0.5f),
            Mode("Snap", {0, 2, -6}, {10, 0, 0}, 60, 60, 0.0f),
        });
    }

    /// A rig at `position` (Euler `rotation`) with a camera; extra fields are merged in.
    CameraController* MakeRig(nlohmann::json fields = nlohmann::json::object(), glm::vec3 position = {0, 0, 0},
                              glm::vec3 rotation = {0, 0, 0}) {
        if (!fields.contains("cameraInfos")) fields["cameraInfos"] = DefaultModes();
        nlohmann::json object = {
            {"name", "Rig"},
            {"position", Vec(position)},
            {"rotation", Vec(rotation)},
            {"components", nlohmann::json::array({{{"type", "Camera"}, {"fields", {{"_fieldOfView", 60}}}},
                                                  {{"type", "CameraController"}, {"fields", fields}}})},
        };
        engine::SceneObject* o = engine::BuildObject(object, nullptr, "test rig", "");
        return o ? o->GetComponent<CameraController>() : nullptr;
    }

    engine::Transform* MakePoint(const std::string& name, glm::vec3 position, glm::vec3 rotation = {0, 0, 0}) {
        engine::Transform* t = engine::SceneObject::Create(name)->GetTransform();
        t->SetPosition(position);
        t->SetEulerAngles(rotation);
        return t;
    }

    /// Frames until `done` holds (at most `limit`); returns how many ran.
    template <class F> int FramesUntil(F done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

inline void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
