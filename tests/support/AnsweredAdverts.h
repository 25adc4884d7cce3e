#pragma once
// Rewarded adverts that wait for the test's answer, so a test decides when
// (and whether) a video was watched.
#include "services/ads/AdvertisementManager.h"

#include "engine/data/Reflect.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

/// Register it once per test program with `ENGINE_REGISTER(AnsweredAdverts)`.
class AnsweredAdverts : public AdvertisementManager {
    ENGINE_TYPE(AnsweredAdverts, AdvertisementManager)
public:
    void Initialize() override {}
    void ShowVideo(ShowCallback callback, const std::string& placement) override {
        placements.push_back(placement);
        pending.push_back(std::move(callback));
    }
    /// Answers the oldest advert asked for.
    void Answer(bool watched) {
        ASSERT_FALSE(pending.empty()) << "no advert was asked for";
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        if (callback) callback(watched);
    }
    std::vector<ShowCallback> pending;
    std::vector<std::string> placements;
    static void Reflect(engine::Reflector<AnsweredAdverts>&) {}
};
