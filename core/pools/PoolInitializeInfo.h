#pragma once
#include "engine/core/TypeInfo.h"

namespace engine {
class SceneObject;
}

/// How a spawner pre-fills the pool of its object.
struct PoolInitializeInfo {
    bool ShouldInitializeFromPool = false;
    int PoolInitializeCount = 10;
    bool InitializeWhenEmpty = true;
    engine::SceneObject* PoolObject = nullptr;

    static PoolInitializeInfo Default() { return {}; }
    static void Reflect(engine::Reflector<PoolInitializeInfo>& r);
};
