#pragma once
// The tints a widget's target graphic takes in each state, multiplied into
// the graphic's own colour, and how long a change fades (real seconds).
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/render/FieldCodecs.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Scales the tint (1..5), for tints brighter than white.
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    static void Reflect(Reflector<ColorBlock>& r) {
        r.Field("normalColor", &ColorBlock::normalColor)
            .Field("highlightedColor", &ColorBlock::highlightedColor)
            .Field("pressedColor", &ColorBlock::pressedColor)
            .Field("selectedColor", &ColorBlock::selectedColor)
            .Field("disabledColor", &ColorBlock::disabledColor)
            .Field("colorMultiplier", &ColorBlock::colorMultiplier)
            .Field("fadeDuration", &ColorBlock::fadeDuration);
    }
};

} // namespace engine
