#pragma once
// A 64-bit hash of what a run's state is at a frame: every rigid body's
// pose and velocities, every fighter's health, the currency balances, the game state, the time
// scale and the frame and game time. Two runs that agree on it agree on
// everything a player sees of the duel; a replay compares it every 60
// frames with the recorded one.
//
//   uint64_t h = StateHash::Compute(engine.GetRuntime());
#include <cstdint>
#include <string>

namespace engine {
class Runtime;
}

class StateHash {
public:
    static uint64_t Compute(engine::Runtime& runtime);
    /// 16 hex digits.
    static std::string Hex(uint64_t hash);
};
