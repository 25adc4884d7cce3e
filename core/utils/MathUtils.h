#pragma once
// Scalar helpers of the game on top of engine::Math.
#include "core/utils/ValueRoundType.h"

class MathUtils {
public:
    /// RoundDown: floor; RoundUp: ceiling; Round: nearest, halves to even
    /// (2.5 -> 2, 3.5 -> 4). Saturates at the int range; NaN gives 0.
    static int RoundToInt(double value, ValueRoundType roundType = ValueRoundType::Round);
};
