#pragma once
#include "ui/screens/ScreenBase.h"

/// The screen of a level waiting to start and being played (play button, HUD).
class GameScreen : public ScreenBase {
    ENGINE_TYPE(GameScreen, ScreenBase)
};
