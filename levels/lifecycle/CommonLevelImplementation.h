/*
 * Gives a level optional hooks that CommonLevel calls first in its own Initialize and Dispose;
 * both do nothing unless a subclass overrides them.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

/// A level's game-specific hooks.
class CommonLevelImplementation : public engine::Component {
    ENGINE_TYPE(CommonLevelImplementation, engine::Component)
public:
    virtual void Initialize() {}
    virtual void Dispose() {}
};

class DummyLevelImplementation : public CommonLevelImplementation {
    ENGINE_TYPE(DummyLevelImplementation, CommonLevelImplementation)
};
