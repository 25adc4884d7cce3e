#pragma once
// Fits its rectangle's anchors into the device's safe area once, when
// created: the engine's SafeArea made symmetric (the larger inset on both
// sides), per axis as `safeAreaType` says. Panels that must follow the safe
// area every frame use the engine's SafeAreaFitter instead.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

enum class SafeAreaType { Default = 0, None = 1, Horizontal = 2, Vertical = 3 };

class SafeAreaController : public engine::Component {
    ENGINE_TYPE(SafeAreaController, engine::Component)
public:
    SafeAreaType safeAreaType = SafeAreaType::Default;

    /// Clamps the rectangle's anchors into the symmetric safe area.
    void HandleArea();
    void Awake() override { HandleArea(); }
    static void Reflect(engine::Reflector<SafeAreaController>& r);
};
