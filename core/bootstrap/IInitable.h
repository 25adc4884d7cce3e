#pragma once

/// Something initialized once, right after it is created or found.
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Initialize() = 0;
};
