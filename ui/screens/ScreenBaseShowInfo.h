#pragma once

/// What a screen is shown with; screens that need more derive their own info.
class ScreenBaseShowInfo {
public:
    virtual ~ScreenBaseShowInfo() = default;
    bool ShouldShowWithAnimation = true;
};
