#pragma once
// A settings asset: typed designer data loaded from a JSON file under the
// resources root ({"type": "TextsSettings", "fields": {...}}). Assets are
// shared and read-only at run time.
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

#include <string>

namespace engine {

class Asset : public Object {
public:
    const TypeInfo* GetTypeInfo() const override { return &StaticType(); }
    static const TypeInfo& StaticType();

    /// Resource path it was loaded from ("Settings/Texts"); empty for inline assets.
    const std::string& GetResourcePath() const { return _resourcePath; }
    const std::string& GetGuid() const { return _guid; }

private:
    friend class Resources;
    std::string _resourcePath;
    std::string _guid;
};

} // namespace engine
