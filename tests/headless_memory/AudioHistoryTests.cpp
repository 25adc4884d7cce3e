// The device-less audio back end of headless runs keeps a bounded history of
// started sounds: a 1,000-level run used to keep every one (7 MB and growing).
#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

namespace {

TEST(NullAudioHistory, KeepsTheLatestStartedSoundsInOrderAndNoMore) {
    engine::NullAudioBackend backend;
    std::vector<engine::AudioVoiceState> playing(3);
    int nextId = 1;
    for (int frame = 0; frame < 20000; ++frame) {
        // Each frame one voice ends and a new one starts; the others go on.
        playing.erase(playing.begin());
        engine::AudioVoiceState v;
        v.id = nextId++;
        v.pitch = 1.0f + 0.001f * static_cast<float>(v.id % 100);
        playing.push_back(v);
        backend.Render(playing);
        ASSERT_LE(backend.GetStarted().size(), 2 * engine::NullAudioBackend::kStartedKept);
    }
    const auto& started = backend.GetStarted();
    ASSERT_GE(started.size(), engine::NullAudioBackend::kStartedKept);
    EXPECT_EQ(started.back().id, nextId - 1);
    EXPECT_FLOAT_EQ(started.back().pitch, 1.0f + 0.001f * static_cast<float>((nextId - 1) % 100));
    for (size_t i = 1; i < started.size(); ++i) EXPECT_EQ(started[i].id, started[i - 1].id + 1); // oldest first, none lost in between
    EXPECT_EQ(backend.GetRenderCount(), 20000);
}

} // namespace
