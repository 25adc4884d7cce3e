/*
 * Keeps the player's vibration switch and counts the impacts asked for, by kind. The static
 * methods share one state object, which goes back to its defaults, enabled and with zero counts,
 * whenever the runtime reset listener fires.
 */
#include "engine/mobile/Haptics.h"

#include "engine/core/Runtime.h"

#include <array>

namespace engine {
namespace {
struct HapticsState {
    bool enabled = true;
    std::array<int, 8> played{};
};
// The listener is added on first use and just once, as the state lives as long as the process.
HapticsState& State() {
    static HapticsState state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::AddResetListener([] { state = HapticsState{}; });
    }
    return state;
}
} // namespace

const char* ToString(HapticImpactType type) {
    switch (type) {
        case HapticImpactType::None: return "None";
        case HapticImpactType::Light: return "Light";
        case HapticImpactType::Medium: return "Medium";
        case HapticImpactType::Heavy: return "Heavy";
        case HapticImpactType::Selection: return "Selection";
        case HapticImpactType::Success: return "Success";
        case HapticImpactType::Warning: return "Warning";
        case HapticImpactType::Failure: return "Failure";
    }
    // Reached when the value was cast from a number outside the enum.
    return "None";
}

bool Haptics::IsEnabled() { return State().enabled; }
void Haptics::SetEnabled(bool enabled) { State().enabled = enabled; }

void Haptics::Play(HapticImpactType type) {
    HapticsState& state = State();
    const auto index = static_cast<size_t>(type);
    // The kind is used as an index into played, so an out-of-range value is dropped here; a new
    // kind needs a larger array as well.
    if (!state.enabled || type == HapticImpactType::None || index >= state.played.size()) return;
    ++state.played[index];
}

int Haptics::PlayedCount(HapticImpactType type) {
    const auto index = static_cast<size_t>(type);
    return index < State().played.size() ? State().played[index] : 0;
}

int Haptics::PlayedCount() {
    int total = 0;
    for (int n : State().played) total += n;
    return total;
}

} // namespace engine
