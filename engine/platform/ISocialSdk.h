#pragma once
// The social network SDK as the game sees it: initialise once, then report
// app activations. Reached through SocialSdk::Get(); OfflineSocialSdk is the
// scriptable stand-in. The callback arrives on the main thread.
#include <functional>

namespace engine {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// Starts the SDK; `onInitComplete` runs when it has tried (check IsInitialized()).
    virtual void Init(std::function<void()> onInitComplete) = 0;
    /// Reports that the app was opened or brought back.
    virtual void ActivateApp() = 0;
};

} // namespace engine
