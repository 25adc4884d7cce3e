// Duels shared among worker processes give what one process gives.
#include "lab/ParallelDuels.h"

#include <gtest/gtest.h>

TEST(ParallelDuels, WorkersGiveTheSameDuelsAndSummaryAsOneProcess) {
    DuelRunOptions options;
    options.Seed = 11;
    options.Count = 5;
    std::vector<DuelResult> one, many;
    int reported = 0;
    // The run with one worker is the reference that the run with three is compared to.
    ASSERT_TRUE(RunDuelsInParallel(options, 1, one));
    ASSERT_TRUE(RunDuelsInParallel(options, 3, many, [&](int done, int total) {
        EXPECT_EQ(total, 5);
        // Progress must arrive one duel at a time and in order, with `done` going 1, 2, 3, 4, 5
        // whichever worker finishes first.
        EXPECT_EQ(done, ++reported);
    }));
    EXPECT_EQ(reported, 5);
    ASSERT_EQ(many.size(), 5u);
    for (size_t i = 0; i < many.size(); ++i) {
        // Results are ordered by seed, not by finish: the options' seed 11 plus the index gives 11
        // to 15.
        EXPECT_EQ(many[i].Seed, 11 + i);
        EXPECT_EQ(many[i].ToJson(), one[i].ToJson());
    }
    EXPECT_EQ(SummarizeDuels(many, options), SummarizeDuels(one, options));
}

TEST(ParallelDuels, MoreWorkersThanDuelsAndAFailingDuelAreHandled) {
    DuelRunOptions options;
    options.Count = 2;
    options.Arena = "Arenas/NoSuchArena";
    // Eight workers for two duels leaves some without work, and the arena doesn't exist, so both
    // duels fail to start.
    std::vector<DuelResult> duels;
    // Every duel comes back, marked as not run, however many workers were asked for.
    EXPECT_TRUE(RunDuelsInParallel(options, 8, duels));
    ASSERT_EQ(duels.size(), 2u);
    EXPECT_FALSE(duels[0].Ran);
    EXPECT_FALSE(duels[1].Ran);
    EXPECT_GE(duels[1].Errors, 1);
}

TEST(ParallelDuels, AResultSurvivesItsJsonLine) {
    DuelResult d;
    d.Seed = 42;
    d.Ran = d.Decided = true;
    d.Seconds = 12.345;
    d.Loser = "Enemy";
    d.Cause = "knife";
    d.LoserX = 1.25f;
    d.LoserZ = -3.5f;
    d.MeleeHits = 7;
    d.KnifeHits = 2;
    d.KnockOuts = 1;
    d.WeaponsTaken = {"Player:Knife", "Enemy:Shotgun"};
    d.LargestJointGap = 0.004;
    d.Frames = 741;
    d.PhysicsSteps = 617;
    d.Bodies = 24;
    // Compares JSON with JSON: a result read back must write the same line again, fractions,
    // negative position and list of weapons included.
    EXPECT_EQ(DuelResult::FromJson(d.ToJson()).ToJson(), d.ToJson());
}
