#pragma once
// Remote settings as values: the text at the settings' address read as JSON
// into a new T (fields matched by name, unknown names ignored), or the
// settings' default when there is no text, the text is not JSON, or it has
// the wrong shape (an error is logged; nothing is thrown).
#include "services/remote/RemoteManager.h"
#include "services/remote/RemoteSettingsBase.h"

#include "engine/data/Reflect.h"
#include "engine/log/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class RemoteUtils {
public:
    template <class T>
    static void GetRemoteInfo(std::shared_ptr<const RemoteSettingsBase<T>> settings, std::function<void(T)> callback) {
        if (!settings) {
            engine::Log::Error("Remote settings are missing; using an empty value");
            if (callback) callback(T{});
            return;
        }
        RemoteManager::Instance()->GetRemoteInfo(settings->Uri(), [settings, callback](const std::string& text) {
            T value = text.empty() ? settings->DefaultValue() : Parse<T>(text, settings->DefaultValue(), settings->Uri());
            if (callback) callback(std::move(value));
        });
    }

    /// `text` read into a new T, or `fallback` (with an error naming `source`).
    template <class T>
    static T Parse(std::string_view text, const T& fallback, const std::string& source) {
        T value{};
        if (!ReadJson(text, engine::StructType<T>(), &value, source)) return fallback;
        return value;
    }

    /// Reads a JSON object into a reflected struct of `type`; false (and an
    /// error naming `source`) when the text is not a JSON object or a known
    /// field has the wrong type.
    static bool ReadJson(std::string_view text, const engine::TypeInfo& type, void* out, const std::string& source);
};
