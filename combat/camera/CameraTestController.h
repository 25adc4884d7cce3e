#pragma once
// A sample for trying camera modes by hand (a debug button calls Refresh).
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/Reflect.h"

#include <string>

class CameraController;

class CameraTestController : public engine::Component {
    ENGINE_TYPE(CameraTestController, engine::Component)
public:
    CameraController* controller = nullptr;
    std::string cameraType;

    /// Switches controller to cameraType, blended, without callbacks.
    void Refresh();
    /// The default shake, without a callback.
    void Shake();

    static void Reflect(engine::Reflector<CameraTestController>& r);
};
