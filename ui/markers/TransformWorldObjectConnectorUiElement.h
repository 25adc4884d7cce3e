/*
 * Binds the generic marker element to transform targets as a named, reflected type, adding only
 * its Reflect declaration to what the base provides.
 */
#pragma once
// The marker of a WorldObjectConnectorTransformTarget.
#include "ui/markers/WorldObjectConnectorTransformTarget.h"
#include "ui/markers/WorldObjectConnectorUiElementBase.h"

class TransformWorldObjectConnectorUiElement : public WorldObjectConnectorUiElementBase<WorldObjectConnectorTransformTarget> {
    ENGINE_TYPE(TransformWorldObjectConnectorUiElement, WorldObjectConnectorUiElementBase<WorldObjectConnectorTransformTarget>)
public:
    static void Reflect(engine::Reflector<TransformWorldObjectConnectorUiElement>& r);
};
