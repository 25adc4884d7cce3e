/*
 * Registers the UI base type and finds the RectTransform beside a component.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/data/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(UIBehaviour)

RectTransform* UIBehaviour::GetRectTransform() const { return GetComponent<RectTransform>(); }

} // namespace engine
