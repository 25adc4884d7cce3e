#pragma once
// Scripts of the offline ad-mediation SDK: what one load reports, and the
// events one show raises, in order, each a number of real seconds after the
// one before (the first after the show call). An empty script is a show
// that never reports anything.
//
//   using E = engine::MediationShowEvent;
//   sdk->ScriptShow("rewarded-unit", {{E::Displayed}, {E::Hidden, 2.0f}, {E::RewardReceived, 0.1f}});
#include <vector>

namespace engine {

enum class MediationLoadResult { Loaded, Failed };

enum class MediationShowEvent { Displayed, DisplayFailed, Clicked, RewardReceived, Hidden };

/// "Displayed", "DisplayFailed", "Clicked", "RewardReceived", "Hidden".
const char* ToString(MediationShowEvent event);

struct MediationShowStep {
    MediationShowEvent event = MediationShowEvent::Displayed;
    /// Real seconds after the previous step (or the show call); 0 delivers it
    /// on the SDK's next tick (the next frame).
    float delaySeconds = 0;
};

using MediationShowScript = std::vector<MediationShowStep>;

} // namespace engine
