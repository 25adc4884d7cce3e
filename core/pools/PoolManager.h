#pragma once
// One pool per template, keyed by the template's name without "(Clone)".
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/pools/ObjectsPool.h"
#include "core/pools/PoolInitializeInfo.h"

#include "engine/core/ObjectRef.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <string>

class PoolManager : public SingletonBehaviour<PoolManager> {
    ENGINE_TYPE(PoolManager, SingletonBehaviour<PoolManager>)
public:
    /// An active copy at the world origin, no rotation, no parent.
    engine::SceneObject* GetFromPool(const engine::SceneObject& targetObject);
    engine::SceneObject* GetFromPool(const engine::SceneObject& targetObject, engine::Transform* parent);
    engine::SceneObject* GetFromPool(const engine::SceneObject& targetObject, const glm::vec3& position);
    /// At the pose, then under `parent` keeping that world pose.
    engine::SceneObject* GetFromPool(const engine::SceneObject& targetObject, const glm::vec3& position,
                                     const glm::quat& rotation, engine::Transform* parent);
    engine::SceneObject* GetFromPool(const engine::Template& targetTemplate, const glm::vec3& position,
                                     const glm::quat& rotation, engine::Transform* parent = nullptr);

    void ReturnToPool(engine::SceneObject* returnObject);
    void InitializePoolForObject(const engine::SceneObject& targetObject, int count, bool whenEmpty);

    /// The pool of the object's name, made on first need.
    ObjectsPool* PoolForObject(const engine::SceneObject& poolObject);
    ObjectsPool* PoolForTemplate(const engine::Template& poolTemplate);

private:
    ObjectsPool* MakePool(const std::string& key);
    std::map<std::string, engine::ObjectRef<ObjectsPool>> _objectsPools;
};

class PoolUtils {
public:
    static engine::SceneObject* GetFromPool(const engine::SceneObject& object);
    static void ReturnToPool(engine::SceneObject* object);
    /// Pre-fills the pool of info.PoolObject when info.ShouldInitializeFromPool.
    static void Initialize(const struct PoolInitializeInfo& info);
};
