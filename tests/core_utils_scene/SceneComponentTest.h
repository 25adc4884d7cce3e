#pragma once
// Scene components built from template JSON, as designer data builds them.
#include "../support/EngineFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"

#include <glm/gtc/epsilon.hpp>

class SceneComponentTest : public EngineFixture {
protected:
    engine::SceneObject* Build(const char* text) {
        return engine::BuildObject(nlohmann::json::parse(text), nullptr, "test.json", "");
    }
    static bool Near(const glm::vec3& a, const glm::vec3& b, float e = 1e-4f) {
        return glm::all(glm::epsilonEqual(a, b, e));
    }
};
