// The hit-stop and the pause both hold game time still; each ends only its
// own hold, and the slow motion set meanwhile comes back after both.
#include "../support/EngineFixture.h"

#include "core/time/TimeManager.h"

#include "engine/core/Time.h"

namespace {

class HitStopTest : public EngineFixture {};

TEST_F(HitStopTest, AFreezeAndAPauseEachEndOnlyTheirOwnHold) {
    TimeManager* time = TimeManager::Instance();
    time->SetTimeScale(0.25f);
    struct Step {
        const char* what;
        bool paused, frozen;
        float engineScale;
    };
    // The player pauses during a hit-stop; the stop ends first, then the pause.
    for (Step s : {Step{"frozen", false, true, 0}, Step{"frozen and paused", true, true, 0},
                   Step{"the stop over, still paused", true, false, 0}, Step{"resumed", false, false, 0.25f}}) {
        SCOPED_TRACE(s.what);
        time->SetFrozen(s.frozen);
        time->SetPaused(s.paused);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), s.engineScale);
        EXPECT_FLOAT_EQ(time->CurrentValue(), 0.25f) << "the game's own scale is kept";
        const int steps = Runtime().Time().fixedStepCount;
        Frames(5);
        EXPECT_EQ(Runtime().Time().fixedStepCount > steps, s.engineScale > 0);
    }
    // A scale set while frozen waits for the freeze to end.
    time->SetFrozen(true);
    time->SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    time->SetFrozen(false);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    time->SetDefaultImmediate();
}

} // namespace
