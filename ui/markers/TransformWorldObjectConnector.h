#pragma once
// A connector whose targets are objects of the level (designer-listed or added at run time).
#include "ui/markers/WorldObjectConnectorBase.h"
#include "ui/markers/WorldObjectConnectorTransformTarget.h"

class TransformWorldObjectConnector : public WorldObjectConnectorBase<WorldObjectConnectorTransformTarget> {
    ENGINE_TYPE(TransformWorldObjectConnector, WorldObjectConnectorBase<WorldObjectConnectorTransformTarget>)
public:
    static void Reflect(engine::Reflector<TransformWorldObjectConnector>& r);
};
