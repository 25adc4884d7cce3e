#pragma once
// A widget that lives inside a screen and follows its life: created with the
// screen, initialized with the screen's show info, shown and hidden with it.
class ScreenBaseShowInfo;

class IScreenComponent {
public:
    virtual ~IScreenComponent() = default;
    virtual void Create() = 0;
    virtual void Initialize(const ScreenBaseShowInfo* info) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
