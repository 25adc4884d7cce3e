#pragma once
// Something that can be loaded and released on demand.
#include <functional>

class Asset {
public:
    virtual ~Asset() = default;
    virtual void Dispose() { Unload(); }
    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    virtual void LoadAsync(std::function<void()> callback) = 0;
    virtual void Unload() = 0;
    virtual Asset* Copy() { return this; }
};
