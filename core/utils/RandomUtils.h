#pragma once
// Coin flips from the game's seeded generator.
class RandomUtils {
public:
    /// True with probability 1/2.
    static bool RandomBool();
};
