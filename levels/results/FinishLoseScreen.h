#pragma once
// The screen after a lost level; its next button replays the same level,
// since a loss leaves the catalogue counters where they were.
#include "levels/results/FinishScreenBase.h"

class FinishLoseScreen : public FinishScreenBase {
    ENGINE_TYPE(FinishLoseScreen, FinishScreenBase)
};
