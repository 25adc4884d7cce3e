#pragma once
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

// Every test starts and ends with an empty manager.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TweenManager::Clear(); }
    void TearDown() override { engine::TweenManager::Clear(); }

    /// Runs frames of dt seconds of both game and real time.
    static void Step(int frames, float dt) {
        for (int i = 0; i < frames; ++i) engine::TweenManager::Update(dt, dt);
    }

    /// A float tween on a member value.
    engine::TweenHandle FloatTo(float& value, float end, float duration) {
        return engine::Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
};
