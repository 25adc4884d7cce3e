/*
 * Flips a coin by drawing 0 or 1, the bound 2 being excluded.
 */
#include "core/utils/RandomUtils.h"

#include "engine/math/Random.h"

bool RandomUtils::RandomBool() { return engine::Random::Default().Range(0, 2) == 1; }
