#pragma once
// The game's one skins family: the fighters' looks ("example_..." keys).
#include "meta/skins/SkinsResourcesHandler.h"

#include "engine/data/Reflect.h"

class ExampleSkinResourceHandler : public SkinsResourcesHandler<ExampleSkinResourceHandler> {
    ENGINE_TYPE(ExampleSkinResourceHandler, SkinsResourcesHandler<ExampleSkinResourceHandler>)
public:
    std::string Prefix() const override { return "example"; }

    static void Reflect(engine::Reflector<ExampleSkinResourceHandler>& r);
};
