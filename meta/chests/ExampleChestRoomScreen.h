#pragma once
#include "meta/chests/ChestRoomScreenBase.h"

/// The game's chest room (the base as it is).
class ExampleChestRoomScreen : public ChestRoomScreenBase {
    ENGINE_TYPE(ExampleChestRoomScreen, ChestRoomScreenBase)
public:
    static void Reflect(engine::Reflector<ExampleChestRoomScreen>&) {}
};
