#pragma once
// What the privacy popup is shown with: the texts and what accepting does.
#include "ui/screens/ScreenBaseShowInfo.h"

#include <functional>
#include <string>
#include <vector>

class PrivacyPolicyPopupInfo : public ScreenBaseShowInfo {
public:
    PrivacyPolicyPopupInfo() { ShouldShowWithAnimation = true; }
    std::function<void()> AcceptCallback;
    std::vector<std::string> Texts;
};
