#pragma once
// The access pattern of settings-asset singletons: loaded once from the
// resources root under the class name; a missing asset logs
// "Can't find resource of <Class>" and a default instance is used.
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>

template <class T>
class ScriptableSingleton {
public:
    static T* Instance() {
        auto& holder = Holder();
        if (!holder) holder = LoadSettingsAsset();
        return holder.get();
    }
    static const std::string& ScriptableName() { return engine::ClassName<T>(); }

    static std::shared_ptr<T> LoadSettingsAsset() {
        if (auto asset = engine::Resources::Load<T>(ScriptableName())) return asset;
        engine::Log::Error("Can't find resource of " + ScriptableName());
        return std::make_shared<T>();
    }

private:
    static std::shared_ptr<T>& Holder() {
        static std::shared_ptr<T> instance;
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            engine::Runtime::AddResetListener([] { Holder().reset(); });
        }
        return instance;
    }
};
