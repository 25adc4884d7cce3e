#pragma once
// One joint limit: an angle in degrees for angular limits, a distance in
// metres for the linear limit.
#include "engine/data/Reflect.h"

namespace engine {

struct SoftJointLimit {
    float limit = 0;

    bool operator==(const SoftJointLimit&) const = default;
    static void Reflect(Reflector<SoftJointLimit>& r) { r.Field("limit", &SoftJointLimit::limit); }
};

} // namespace engine
