/*
 * Registers GameScreen with the engine; showing and hiding come from ScreenBase.
 */
#include "ui/screens/GameScreen.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(GameScreen)
