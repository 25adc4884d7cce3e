/*
 * Lets the first copy to wake start the social SDK and activate the app, either directly or from
 * the init callback. The static flag makes later copies destroy their scene object.
 */
#include "services/analytics/SocialAnalytics.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/platform/SocialSdk.h"

ENGINE_REGISTER(SocialAnalytics)

bool SocialAnalytics::isExsist = false;

namespace {
// Runs during static initialisation, so the reset listener is registered without any copy
// existing; the bool only gives the lambda a place to run.
const bool resetHooked = [] {
    engine::Runtime::AddResetListener([] { SocialAnalytics::isExsist = false; });
    return true;
}();
} // namespace

void SocialAnalytics::Awake() {
    if (isExsist) {
        engine::Destroy(GetSceneObject());
        return;
    }
    isExsist = true;
    engine::DontDestroyOnLoad(GetSceneObject());
    engine::ISocialSdk& sdk = engine::SocialSdk::Get();
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        sdk.Init(&SocialAnalytics::InitCallback);
}

void SocialAnalytics::InitCallback() {
    engine::ISocialSdk& sdk = engine::SocialSdk::Get();
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        engine::Log::Warning("Failed to Initialize the Social SDK");
}
