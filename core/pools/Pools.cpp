/*
 * Reuses scene objects instead of destroying them. A request finds or makes the pool filed under
 * the object's name, takes a free copy or clones a new one, and then sets its pose and parent. A
 * return looks the pool up by name again, switches the object off and parks it under the pool's
 * node, so renaming a copy while it is in use sends it to a different pool. Two small components
 * at the end stand apart from this: one destroys its object after a delay, the other follows a
 * target.
 */
#include "core/bootstrap/BehaviourUtils.h"
#include "core/pools/AutoDestroySceneObject.h"
#include "core/pools/PoolManager.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"

#include <algorithm>

ENGINE_REGISTER(ObjectsPool)
ENGINE_REGISTER(PoolManager)
ENGINE_REGISTER(AutoDestroySceneObject)
ENGINE_REGISTER(AttachedSceneObject)

void PoolInitializeInfo::Reflect(engine::Reflector<PoolInitializeInfo>& r) {
    r.Field("ShouldInitializeFromPool", &PoolInitializeInfo::ShouldInitializeFromPool)
        .Field("PoolInitializeCount", &PoolInitializeInfo::PoolInitializeCount)
        .Field("InitializeWhenEmpty", &PoolInitializeInfo::InitializeWhenEmpty)
        .Field("PoolObject", &PoolInitializeInfo::PoolObject);
}

// ---------------------------------------------------------------- ObjectsPool

void ObjectsPool::Initialize(const engine::SceneObject& targetObject) {
    // The pool clones from its own inactive copy, so later changes to the object passed in do not
    // reach new clones. That copy is not put in the free slots and so is not handed out.
    _key = BehaviourUtils::OriginalName(&targetObject);
    _targetObject = engine::Instantiate(targetObject, GetTransform());
    if (_targetObject) SwitchActivity(false, _targetObject);
    _availableObjects.clear();
}

// Leaves the pool in the same state as the overload above; just the source of the template copy
// differs.
void ObjectsPool::Initialize(const engine::Template& targetTemplate) {
    _key = BehaviourUtils::OriginalName(&targetTemplate);
    _targetObject = engine::Instantiate(targetTemplate, GetTransform());
    if (_targetObject) SwitchActivity(false, _targetObject);
    _availableObjects.clear();
}

// Needs a non-null object. Switching on leaves the parent alone, because the caller places the
// object afterwards; switching off also brings it back under the pool.
void ObjectsPool::SwitchActivity(bool active, engine::SceneObject* obj) {
    if (active) {
        obj->SetActive(true);
        return;
    }
    obj->SetActive(false);
    obj->GetTransform()->SetParent(GetTransform(), true);
    // Reparenting with the world pose kept can change the local scale, and a user may have resized
    // the object. One shrunk to 0.5 goes back to the template's 1 here, so the next user starts
    // with the right size.
    if (_targetObject) obj->GetTransform()->SetLocalScale(_targetObject->GetTransform()->GetLocalScale());
}

// With true the new copy goes into a free slot; with false it belongs to the caller and enters the
// slots when it is first returned. Null means there is no template or the clone failed.
engine::SceneObject* ObjectsPool::CreateObject(bool shouldAddInAvailable) {
    if (!_targetObject) return nullptr;
    engine::SceneObject* obj = engine::Instantiate(*_targetObject, GetTransform());
    if (!obj) return nullptr;
    // The name must be the pool's key, since ReturnToPool finds the pool by name.
    obj->SetName(_key);
    if (shouldAddInAvailable) ReturnObject(obj);
    else SwitchActivity(false, obj);
    return obj;
}

// Taken objects leave null slots behind, so the size of the list is not the answer: slots A, null,
// B give 2. An object destroyed while pooled still counts until AvailableObject reaches its slot.
int ObjectsPool::FreeCount() const {
    return static_cast<int>(std::count_if(_availableObjects.begin(), _availableObjects.end(),
                                          [](engine::SceneObject* o) { return o != nullptr; }));
}

engine::SceneObject* ObjectsPool::AvailableObject() {
    engine::SceneObject* obj = nullptr;
    for (auto& slot : _availableObjects) {
        if (!slot) continue;
        // The slot is emptied before the check, so a destroyed object is dropped from the list as
        // it is passed over. The list does not shrink; ReturnObject reuses the holes.
        engine::SceneObject* candidate = std::exchange(slot, nullptr);
        // Something else may have destroyed a pooled object; skip it.
        if (engine::Object::IsAlive(candidate)) {
            obj = candidate;
            break;
        }
    }
    // The pool has no upper limit: when no slot holds a live object, it grows by one.
    if (!obj) obj = CreateObject(false);
    if (obj) SwitchActivity(true, obj);
    return obj;
}

void ObjectsPool::ReturnObject(engine::SceneObject* obj) {
    if (!engine::Object::IsAlive(obj)) return;
    // A second return must not make the object available twice (two owners at once).
    if (std::find(_availableObjects.begin(), _availableObjects.end(), obj) != _availableObjects.end()) return;
    // Filling a hole first keeps the list from growing with each round trip. From slots A, B two
    // requests leave null, null; a third creates C, and returning C puts it in the first slot.
    auto hole = std::find(_availableObjects.begin(), _availableObjects.end(), nullptr);
    if (hole != _availableObjects.end()) *hole = obj;
    else _availableObjects.push_back(obj);
    SwitchActivity(false, obj);
}

void ObjectsPool::Initialize(int count, bool whenEmpty) {
    // With whenEmpty a pool that already has slots is left as it is, so repeated calls do not add
    // up. Without it, two calls with 10 create 20 copies. A count of 0 or less creates nothing.
    if (whenEmpty && !_availableObjects.empty()) return;
    for (int i = 0; i < count; ++i) CreateObject(true);
}

// ---------------------------------------------------------------- PoolManager

ObjectsPool* PoolManager::MakePool(const std::string& key) {
    // The pool is filed before it has a template, so the caller must initialize it next. Assigning
    // to the key also replaces an entry whose pool is gone.
    engine::SceneObject* o = engine::SceneObject::Create(key + "Pool", GetTransform());
    ObjectsPool* pool = o->AddComponent<ObjectsPool>();
    _objectsPools[key] = pool;
    return pool;
}

// The object serves as template just when the pool is made. Later objects of the same name get
// that pool and its first template, so different templates need different names.
ObjectsPool* PoolManager::PoolForObject(const engine::SceneObject& poolObject) {
    std::string key = BehaviourUtils::OriginalName(&poolObject);
    if (auto it = _objectsPools.find(key); it != _objectsPools.end() && it->second) return it->second.Get();
    ObjectsPool* pool = MakePool(key);
    pool->Initialize(poolObject);
    return pool;
}

ObjectsPool* PoolManager::PoolForTemplate(const engine::Template& poolTemplate) {
    std::string key = BehaviourUtils::OriginalName(&poolTemplate);
    if (auto it = _objectsPools.find(key); it != _objectsPools.end() && it->second) return it->second.Get();
    ObjectsPool* pool = MakePool(key);
    pool->Initialize(poolTemplate);
    return pool;
}

engine::SceneObject* PoolManager::GetFromPool(const engine::SceneObject& t) {
    return GetFromPool(t, glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr);
}
// Keeping the local pose while reparenting turns the world origin into a zero offset from the
// parent, so the object appears at the parent's place and with its rotation.
engine::SceneObject* PoolManager::GetFromPool(const engine::SceneObject& t, engine::Transform* parent) {
    engine::SceneObject* o = GetFromPool(t);
    if (o) o->GetTransform()->SetParent(parent, false);
    return o;
}
engine::SceneObject* PoolManager::GetFromPool(const engine::SceneObject& t, const glm::vec3& position) {
    return GetFromPool(t, position, glm::quat(1, 0, 0, 0), nullptr);
}

namespace {
// The object leaves the pool's node first, so with no parent it ends at the scene root. The pose
// is set before the parent, and the last step keeps it in world space.
engine::SceneObject* Place(engine::SceneObject* o, const glm::vec3& position, const glm::quat& rotation,
                           engine::Transform* parent) {
    if (!o) return nullptr;
    engine::Transform* t = o->GetTransform();
    t->SetParent(nullptr, true);
    t->SetPositionAndRotation(position, rotation);
    if (parent) t->SetParent(parent, true);
    return o;
}
} // namespace

engine::SceneObject* PoolManager::GetFromPool(const engine::SceneObject& t, const glm::vec3& position,
                                              const glm::quat& rotation, engine::Transform* parent) {
    return Place(PoolForObject(t)->AvailableObject(), position, rotation, parent);
}

engine::SceneObject* PoolManager::GetFromPool(const engine::Template& t, const glm::vec3& position,
                                              const glm::quat& rotation, engine::Transform* parent) {
    return Place(PoolForTemplate(t)->AvailableObject(), position, rotation, parent);
}

void PoolManager::ReturnToPool(engine::SceneObject* returnObject) {
    if (!engine::Object::IsAlive(returnObject)) return;
    // An object that has no pool under its name starts one here, with a copy of itself as the
    // template.
    PoolForObject(*returnObject)->ReturnObject(returnObject);
}

void PoolManager::InitializePoolForObject(const engine::SceneObject& targetObject, int count, bool whenEmpty) {
    PoolForObject(targetObject)->Initialize(count, whenEmpty);
}

engine::SceneObject* PoolUtils::GetFromPool(const engine::SceneObject& object) { return PoolManager::Instance()->GetFromPool(object); }
void PoolUtils::ReturnToPool(engine::SceneObject* object) { PoolManager::Instance()->ReturnToPool(object); }
void PoolUtils::Initialize(const PoolInitializeInfo& info) {
    if (info.ShouldInitializeFromPool && info.PoolObject)
        PoolManager::Instance()->InitializePoolForObject(*info.PoolObject, info.PoolInitializeCount, info.InitializeWhenEmpty);
}

// ---------------------------------------------------------------- small components

void AutoDestroySceneObject::Reflect(engine::Reflector<AutoDestroySceneObject>& r) {
    r.Field("_destroyTime", &AutoDestroySceneObject::_destroyTime);
}
// The delay counts from Start, not from the creation of the object.
void AutoDestroySceneObject::Start() { engine::Destroy(GetSceneObject(), _destroyTime); }

void AttachedSceneObject::Reflect(engine::Reflector<AttachedSceneObject>& r) {
    r.Field("_target", &AttachedSceneObject::_target);
}
// Copies the pose instead of reparenting, so the target's scale is not taken over, and this object
// stays at its last pose once the target is destroyed.
void AttachedSceneObject::LateUpdate() {
    if (_isTargetNotNull && engine::Object::IsAlive(_target))
        GetTransform()->SetPositionAndRotation(_target->GetPosition(), _target->GetRotation());
}
