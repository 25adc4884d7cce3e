/*
 * Binds the generic marker controller to transform targets and their element type, giving the
 * engine a named, reflected class; finding the connector and making or destroying markers is all
 * inherited from the base.
 */
#pragma once
// Markers for the targets of a TransformWorldObjectConnector of the current level.
#include "ui/markers/TransformWorldObjectConnectorUiElement.h"
#include "ui/markers/WorldObjectConnectorUiControllerBase.h"

using TransformWorldObjectConnectorUiControllerBase =
    WorldObjectConnectorUiControllerBase<WorldObjectConnectorTransformTarget, TransformWorldObjectConnectorUiElement>;

class TransformWorldObjectConnectorUiController : public TransformWorldObjectConnectorUiControllerBase {
    ENGINE_TYPE(TransformWorldObjectConnectorUiController, TransformWorldObjectConnectorUiControllerBase)
public:
    static void Reflect(engine::Reflector<TransformWorldObjectConnectorUiController>& r);
};
