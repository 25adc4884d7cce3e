#pragma once
// The level's camera rig: named modes ("Game", "Menu", "Finish") and the
// target it follows. (Modes, blends and shake arrive with the camera work;
// this keeps the mode name and target.)
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <string>

namespace engine {
class Transform;
}

class CameraController : public engine::Component {
    ENGINE_TYPE(CameraController, engine::Component)
public:
    const std::string& CurrentType() const { return _currentType; }
    void SwitchCamera(const std::string& type) { _currentType = type; }
    engine::Transform* Target() const { return _target; }
    void SetTarget(engine::Transform* target) { _target = target; }

    std::string _currentType = "Menu";
    engine::Transform* _target = nullptr;
    static void Reflect(engine::Reflector<CameraController>& r);
};
