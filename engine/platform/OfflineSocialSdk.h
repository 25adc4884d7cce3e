#pragma once
// The social SDK stand-in: Init succeeds and calls back at once unless a
// test says otherwise; activations are counted.
#include "engine/platform/ISocialSdk.h"

namespace engine {

class OfflineSocialSdk final : public ISocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;

    // Scripting.
    /// Whether the next Init succeeds (true by default).
    void SetInitSucceeds(bool succeeds) { _initSucceeds = succeeds; }
    /// As if another part of the app had initialised the SDK already.
    void SetInitialized(bool initialized) { _initialized = initialized; }

    int InitCount() const { return _initCount; }
    int ActivationCount() const { return _activations; }

private:
    bool _initialized = false;
    bool _initSucceeds = true;
    int _initCount = 0;
    int _activations = 0;
};

} // namespace engine
