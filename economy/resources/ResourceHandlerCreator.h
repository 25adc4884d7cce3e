#pragma once
// A persistent object "ResourceHandlers" that carries resource handlers
// added at run time: GetHandler<T>() returns the T on it, adding one when missing.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class ResourceHandlerCreator {
public:
    static engine::SceneObject* HandlersRoot() {
        engine::SceneObject* root = engine::SceneObject::Find("ResourceHandlers");
        if (!root) {
            root = engine::SceneObject::Create("ResourceHandlers");
            engine::DontDestroyOnLoad(root);
        }
        return root;
    }
    template <class T>
    static T* GetHandler() {
        engine::SceneObject* root = HandlersRoot();
        T* handler = root->GetComponent<T>();
        return handler ? handler : root->AddComponent<T>();
    }
};
