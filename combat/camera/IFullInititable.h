#pragma once
// Something its owner sets up and tears down explicitly (a level's camera
// rig and follow point). A second Dispose does no harm.
class IFullInititable {
public:
    virtual ~IFullInititable() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};
