#pragma once
/// Something CustomUpdater steps every frame.
class ICustomUpdate {
public:
    virtual ~ICustomUpdate() = default;
    /// deltaTime: seconds since the last step, game or real time by the list it is in.
    virtual void CustomUpdate(float deltaTime) = 0;
};
