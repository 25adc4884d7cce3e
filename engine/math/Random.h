#pragma once
// The game's random numbers: a PCG32 generator (64-bit state, 32-bit output)
// written out here so that a seed gives the same sequence on every compiler
// and standard library. Gameplay draws from Random::Default(), which a match
// reseeds with Random::Seed(); systems that must not disturb that sequence
// (cosmetic particles, AI think jitter) keep their own instance.
// Not thread-safe: one instance per thread.
#include "engine/math/MathTypes.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    /// The generator's whole state, for save games and replays.
    struct State {
        uint64_t state = 0;
        uint64_t increment = 1;
        bool operator==(const State&) const = default;
    };

    static constexpr uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;
    static constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

    explicit Random(uint64_t seed = kDefaultSeed) { Reseed(seed); }
    /// Different streams give unrelated sequences for the same seed.
    Random(uint64_t seed, uint64_t stream) { Reseed(seed, stream); }

    /// The process-wide generator used by gameplay code.
    static Random& Default();
    /// Reseeds Default().
    static void Seed(uint64_t seed) { Default().Reseed(seed); }

    void Reseed(uint64_t seed, uint64_t stream = kDefaultStream);
    State GetState() const { return {_state, _increment}; }
    void SetState(const State& state);

    /// The next raw 32 random bits.
    uint32_t NextUInt();

    /// Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    /// Uniform float in [min, maxInclusive] (either order of the bounds).
    float Range(float min, float maxInclusive);
    /// Uniform float in [0, 1], both ends included (24-bit resolution).
    float Value();
    /// True with the given probability (0 never, 1 always).
    bool Chance(float probability);

    /// Uniform point in the unit disc / ball (length <= 1).
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    /// Uniform unit-length direction.
    glm::vec2 OnUnitCircle();
    glm::vec3 OnUnitSphere();
    /// Uniformly distributed rotation.
    glm::quat RotationUniform();

    /// Fisher-Yates shuffle in place.
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }

    /// A uniformly chosen element, or nullptr for an empty vector.
    template <class T>
    const T* Pick(const std::vector<T>& items) {
        if (items.empty()) return nullptr;
        return &items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
    }

private:
    float Signed() { return Range(-1.0f, 1.0f); }

    uint64_t _state = 0;
    uint64_t _increment = 1;
};

} // namespace engine
