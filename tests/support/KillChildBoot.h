#pragma once
// The child side of a kill test: a headless game on the save folder it was
// given, and its report lines, flushed at once so that the parent has them
// before any kill.
#include "engine/app/Engine.h"

#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

/// The headless engine of a kill child on save folder `dir`; the child ends by itself after
/// a minute should the parent die without killing it.
inline engine::EngineConfig KillChildConfig(const char* dir, const char* seed) {
    alarm(60);
    engine::EngineConfig config;
    config.headless = true;
    config.seed = std::strtoull(seed, nullptr, 10);
    config.saveDir = dir;
    config.contentDir = TEST_SOURCE_DIR "/data";
    return config;
}

/// One report line ("B 120 3"), on the parent's pipe before this returns.
inline void KillChildReport(char tag, std::initializer_list<long long> values) {
    std::printf("%c", tag);
    for (long long v : values) std::printf(" %lld", v);
    std::printf("\n");
    std::fflush(stdout);
}
