#pragma once
// Margins inside a rectangle, in canvas units (layout group padding).
#include "engine/data/Reflect.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    static void Reflect(Reflector<RectOffset>& r) {
        r.Field("left", &RectOffset::left).Field("right", &RectOffset::right).Field("top", &RectOffset::top).Field("bottom", &RectOffset::bottom);
    }
};

} // namespace engine
