#pragma once
// The access pattern of every component manager: T::Instance() finds the
// scene object named like the class, else instantiates "Templates/<Class>",
// else creates an empty object with the component; then marks it to survive
// scene changes and calls Initialize() once. The result is cached before
// Initialize() runs, so an Instance() call made during initialization gets
// the same manager instead of making a second one.
#include "core/bootstrap/IInitable.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"

#include <string>

template <class T>
class SingletonBehaviour : public engine::Component, public IInitable {
public:
    static constexpr const char* ResourcesPath = "Templates/";

    static T* Instance() {
        T*& cached = Cached();
        if (!cached) CreateSceneObject();
        return cached;
    }
    /// True when the manager was already resolved this run (never creates it).
    static bool HasInstance() { return Cached() != nullptr; }

    void Initialize() override {}
    /// Does nothing: `X::Instance()->DummyCall()` forces X into being.
    virtual void DummyCall() {}

private:
    static T*& Cached() {
        static T* instance = nullptr;
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            // A new runtime (a test, a restart) starts with no managers.
            engine::Runtime::AddResetListener([] { Cached() = nullptr; });
        }
        return instance;
    }

    static void CreateSceneObject() {
        const std::string& name = engine::ClassName<T>();
        T* component = nullptr;
        engine::SceneObject* object = engine::SceneObject::Find(name);
        if (!object) {
            if (auto tmpl = engine::Resources::LoadTemplate(ResourcesPath + name)) object = engine::Instantiate(*tmpl);
        }
        if (object) {
            component = object->GetComponent<T>();
            if (!component) {
                engine::Log::Error("The object " + object->GetName() + " carries no " + name + "; adding one");
                component = object->AddComponent<T>();
            }
        } else {
            object = engine::SceneObject::Create(name);
            component = object->AddComponent<T>();
        }
        engine::DontDestroyOnLoad(object);
        Cached() = component;
        component->Initialize();
    }
};
