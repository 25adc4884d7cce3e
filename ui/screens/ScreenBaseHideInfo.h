#pragma once

/// How a screen is hidden.
class ScreenBaseHideInfo {
public:
    bool IsCreationHide = false;
    bool ShouldHideWithAnimation = true;
    /// The manager removes the UI blocker after this hide.
    bool ShouldUnBlockUiOnHide = true;
};
