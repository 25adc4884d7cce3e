#pragma once
// A value that differs by platform: {"_android": ..., "_ios": ...}. The game
// ships on Android, so Value() is the Android entry; the iOS entry is kept
// for an iOS build.
#include "engine/data/Reflect.h"

#include <string>

template <class T>
struct MultiPlatformInfo {
    T _android{};
    T _ios{};

    const T& Value() const { return _android; }

    template <class Self>
    static void Reflect(engine::Reflector<Self>& r) {
        r.Field("_android", &MultiPlatformInfo::_android).Field("_ios", &MultiPlatformInfo::_ios);
    }
};

struct MultiPlatformFloatInfo : MultiPlatformInfo<float> {};
struct MultiPlatformIntInfo : MultiPlatformInfo<int> {};
struct MultiPlatformStringInfo : MultiPlatformInfo<std::string> {};
