// Headless runs keep clip lengths, not samples; turning samples back on
// drops the clips loaded without them.
#include "engine/audio/AudioClipLibrary.h"
#include "engine/data/Resources.h"

#include <gtest/gtest.h>

namespace {

TEST(UnheardClips, KeepTheLengthWithoutSamplesAndComeBackWhole) {
    engine::Resources::SetDataRoot(TEST_SOURCE_DIR "/data");
    // Empties the library first, so a clip cached by another test cannot stand in for the one
    // loaded here.
    engine::AudioClipLibrary::UnloadAll();
    std::string error;
    auto heard = engine::AudioClipLibrary::Load("coin", error);
    ASSERT_NE(heard, nullptr) << error;
    ASSERT_FALSE(heard->GetSamples().empty());

    engine::AudioClipLibrary::SetKeepSamples(false);
    // Needed so that the next Load does not return the cached clip with its samples. `heard` keeps
    // its own clip alive for the comparisons.
    engine::AudioClipLibrary::UnloadAll();
    auto unheard = engine::AudioClipLibrary::Load("coin", error);
    ASSERT_NE(unheard, nullptr) << error;
    EXPECT_TRUE(unheard->GetSamples().empty());
    EXPECT_EQ(unheard->GetFrames(), heard->GetFrames());
    EXPECT_DOUBLE_EQ(unheard->GetLength(), heard->GetLength());
    EXPECT_EQ(unheard->GetChannels(), heard->GetChannels());
    EXPECT_EQ(unheard->GetFrequency(), heard->GetFrequency());

    // No UnloadAll() follows here, on purpose: turning samples back on must itself get rid of the
    // clip cached without them.
    engine::AudioClipLibrary::SetKeepSamples(true);
    auto again = engine::AudioClipLibrary::Load("coin", error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->GetSamples().size(), heard->GetSamples().size()); // not the cached sample-less clip
}

} // namespace
