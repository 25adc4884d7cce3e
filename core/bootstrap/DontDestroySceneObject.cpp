/*
 * Hands its scene object to DontDestroyOnLoad as soon as it awakes.
 */
#include "core/bootstrap/DontDestroySceneObject.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"

ENGINE_REGISTER(DontDestroySceneObject)

void DontDestroySceneObject::Awake() { engine::DontDestroyOnLoad(GetSceneObject()); }
