/*
 * Looks up a ramp's colour by walking its keys from the front.
 */
#include "engine/render/Gradient.h"

namespace engine {

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::white;
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            // Keys at 0.2 and 0.6 with t 0.3 blend by 0.25.
            return span <= 0 ? b.color : Color::LerpUnclamped(a.color, b.color, (t - a.time) / span);
        }
    }
    return keys.back().color;
}

} // namespace engine
