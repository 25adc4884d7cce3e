#pragma once
// Starts the social SDK and reports each app activation to it. One copy
// lives for the whole run; a second copy from a reloaded scene removes itself.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

class SocialAnalytics : public engine::Component {
    ENGINE_TYPE(SocialAnalytics, engine::Component)
public:
    /// Set by the first copy; a new run (runtime) clears it.
    static bool isExsist;

    void Awake() override;

private:
    static void InitCallback();
};
