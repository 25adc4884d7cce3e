#pragma once
// Base of the UI components (graphics, widgets, layout). Adds what the UI
// system tells its components: the rectangle of their object changed size.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Component {
    ENGINE_TYPE(UIBehaviour, Component)
public:
    /// The RectTransform beside this component; nullptr on an object without one
    /// (the widget then works as logic only: Click(), values, events).
    RectTransform* GetRectTransform() const;
    /// The object's rectangle changed width or height.
    virtual void OnRectTransformDimensionsChange() {}
};

} // namespace engine
