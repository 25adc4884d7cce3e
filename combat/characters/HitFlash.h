#pragma once
// A struck body part lights up for a moment: its renderer's materials are
// swapped for emissive copies, then put back after a few real-time frames.
// A hit during a flash restarts it from the part's own look; a look changed
// meanwhile (a skin dressed) is left as it is.
#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

class HitFlash {
public:
    /// Lights `renderer` with `emission` added to its colours for `seconds`
    /// of real time (0.06..0.12 reads as a flash, longer as a glow).
    static void Play(engine::Renderer* renderer, const engine::Color& emission, float seconds);
    /// The part is lit by a flash now.
    static bool IsLit(const engine::Renderer* renderer);
};
