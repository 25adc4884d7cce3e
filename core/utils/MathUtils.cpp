/*
 * Rounds a double by the chosen rule and brings it into the int range before converting it.
 */
#include "core/utils/MathUtils.h"

#include <cmath>
#include <limits>

int MathUtils::RoundToInt(double value, ValueRoundType roundType) {
    if (std::isnan(value)) return 0;
    double rounded;
    switch (roundType) {
        case ValueRoundType::RoundUp: rounded = std::ceil(value); break;
        case ValueRoundType::RoundDown: rounded = std::floor(value); break;
        default: {
            // Written out rather than std::nearbyint so that the result does
            // not depend on the floating-point rounding mode in force.
            const double below = std::floor(value);
            const double fraction = value - below;
            // For -2.5, below is -3 and fraction 0.5; -3 is odd, so the result is -2, the even
            // neighbour.
            if (fraction > 0.5) rounded = below + 1;
            else if (fraction < 0.5) rounded = below;
            else rounded = std::fmod(below, 2.0) == 0 ? below : below + 1;
        }
    }
    // Must precede the cast, which is undefined for values an int cannot hold; 3e9 becomes
    // 2147483647.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}
