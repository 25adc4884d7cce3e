#pragma once
// A marker for any target seen through IWorldObjectConnectorTarget (a
// fighter's health bar follows its fighter with one).
#include "ui/markers/IWorldObjectConnectorTarget.h"
#include "ui/markers/WorldObjectConnectorUiElementBase.h"

class WorldObjectConnectorUiElement : public WorldObjectConnectorUiElementBase<IWorldObjectConnectorTarget> {
    ENGINE_TYPE(WorldObjectConnectorUiElement, WorldObjectConnectorUiElementBase<IWorldObjectConnectorTarget>)
public:
    static void Reflect(engine::Reflector<WorldObjectConnectorUiElement>& r);
};
