// The touch reader: press and release by event key, the drag reported every
// physics step, its snapshot, and listeners that share or join it.
#include "InputFixture.h"

// Drives a reader with key events and a moved pointer. Initialize subscribes it to a down key and
// an up key; a press stores the touch point and starts the drag, physics steps report it, and a
// release ends it. Keys must match whole and in case, so neither the lower-case key nor the
// shorter one starts a drag. At the press both the source and the smoothed position begin at the
// pointer.
TEST_F(InputFixture, PressAndReleaseFollowTheirKeysExactly) {
    CommonInputReader* reader = MakeReader();
    ReaderLog log;
    log.Listen(reader);
    reader->Initialize();
    MoveMouse({100, 200});
    Frames(1);

    EventsManager::Instance()->Send("gamedefaultinputdown"); // other case: someone else's
    EventsManager::Instance()->Send("GameDefaultInput");
    EXPECT_FALSE(reader->IsDrag());
    Press();
    EXPECT_TRUE(reader->IsDrag());
    ExpectNear2(reader->CurrentState().SourceInputPosition, {100, 200});
    ExpectNear2(reader->CurrentState().PrevMousePosition, {100, 200});
    ASSERT_EQ(log.downs.size(), 1u);
    ExpectNear2(log.downs[0], {100, 200});
    Release();
    EXPECT_FALSE(reader->IsDrag());
    EXPECT_EQ(log.ups, 1);
}

TEST_F(InputFixture, DesignerKeysReplaceTheDefaultOnes) {
    CommonInputReader* reader = MakeReader();
    // Set before Initialize, which subscribes under these keys. The default press and release then
    // mean nothing to this reader, so Release cannot end the drag that LeftPadDown began.
    reader->_downEventKey = "LeftPadDown";
    reader->_upEventKey = "LeftPadUp";
    reader->Initialize();
    Press();
    EXPECT_FALSE(reader->IsDrag());
    EventsManager::Instance()->Send("LeftPadDown");
    EXPECT_TRUE(reader->IsDrag());
    Release();
    EXPECT_TRUE(reader->IsDrag());
    EventsManager::Instance()->Send("LeftPadUp");
    EXPECT_FALSE(reader->IsDrag());
}

TEST_F(InputFixture, ADragIsReportedOncePerPhysicsStepWithUnitDirections) {
    CommonInputReader* reader = MakeReader();
    ReaderLog log;
    log.Listen(reader);
    reader->Initialize();
    MoveMouse({100, 100});
    Frames(1);
    Press();
    MoveMouse({130, 140});
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        // Frames are shorter than physics steps, so some frames contain no step. Counting the real
        // steps gives the exact number of reports to expect; 60 frames are 1 s, about 50 steps.
        int before = Runtime().Time().fixedStepCount;
        Frames(1);
        steps += Runtime().Time().fixedStepCount - before;
    }
    EXPECT_NEAR(steps, 50, 1);
    ASSERT_EQ(static_cast<int>(log.drags.size()), steps);
    const NewInputInfo& first = log.drags.front();
    ExpectNear2(first.MousePosition, {130, 140});
    // The pointer went from (100, 100) to (130, 140). The offset (30, 40) has length 50, which
    // gives the direction (0.6, 0.8). FrameDelta is a unit vector too, measured from the smoothed
    // position and not from the touch point.
    ExpectNear2(first.Direction, {0.6f, 0.8f});
    EXPECT_FLOAT_EQ(first.Magnitude, 50);
    ExpectNear2(first.FrameDelta, {0.6f, 0.8f});
}

TEST_F(InputFixture, TheSmoothedPositionTrailsThePointerByTheConvergenceShare) {
    CommonInputReader* reader = MakeReader();
    reader->Initialize();
    MoveMouse({0, 0});
    Frames(1);
    Press();
    MoveMouse({100, 0});
    Runtime().Tick(1.0 / 50.0); // exactly one physics step
    // One step moves it 1.25 % of the way.
    ExpectNear2(reader->CurrentState().PrevMousePosition, {1.25f, 0});
    Runtime().Tick(1.0 / 50.0);
    // The share applies to the distance that is left: 1.25 % of 98.75 is about 1.234, so the
    // second step ends near 2.484.
    ExpectNear2(reader->CurrentState().PrevMousePosition, {1.25f + 98.75f * 0.0125f, 0});
}

TEST_F(InputFixture, AFingerHeldStillReportsNoDirectionAtAll) {
    CommonInputReader* reader = MakeReader();
    reader->_coefficientOfConvergence = 3; // out of range: clamped to 1, follows at once
    ReaderLog log;
    log.Listen(reader);
    reader->Initialize();
    MoveMouse({640, 360});
    Frames(1);
    Press();
    Frames(10);
    ASSERT_FALSE(log.drags.empty());
    // Pointer and touch point coincide, so the offset has no length. The result must be a zero
    // vector, not a division by zero.
    for (const NewInputInfo& i : log.drags) {
        ExpectNear2(i.Direction, {0, 0});
        ExpectNear2(i.FrameDelta, {0, 0});
        EXPECT_EQ(i.Magnitude, 0);
    }
    MoveMouse({650, 360});
    // Four frames hold several physics steps. The first one catches up fully, so in the last
    // FrameDelta is zero, while Direction still points from the touch point at x = 640 to 650.
    Frames(4);
    ExpectNear2(log.drags.back().FrameDelta, {0, 0}); // caught up at once
    ExpectNear2(log.drags.back().Direction, {1, 0});
}

TEST_F(InputFixture, WithoutDragCalculationOnlyPressAndReleaseArrive) {
    CommonInputReader* reader = MakeReader();
    reader->_shouldCalculateDragging = false;
    ReaderLog log;
    log.Listen(reader);
    reader->Initialize();
    Press();
    Frames(20);
    Release();
    EXPECT_TRUE(log.drags.empty());
    EXPECT_EQ(log.downs.size(), 1u);
    EXPECT_EQ(log.ups, 1);
}

TEST_F(InputFixture, AReaderNobodyStartedHearsNoPressButGoesOnReportingADragItHolds) {
    CommonInputReader* reader = MakeReader();
    ReaderLog log;
    log.Listen(reader);
    // Initialize has not run, so the reader has no subscription and the press passes it by.
    Press();
    Frames(5);
    EXPECT_FALSE(reader->IsDrag());
    EXPECT_TRUE(log.drags.empty());

    reader->Initialize();
    MoveMouse({10, 20});
    Frames(1);
    Press();
    // Must come before Dispose, which ends the drag and would leave nothing to remember.
    reader->RememberState();
    reader->Dispose(); // stops listening and releases
    EXPECT_FALSE(reader->IsDrag());
    Press();
    EXPECT_FALSE(reader->IsDrag());

    // Restoring the state does not subscribe the reader again. The drag is reported all the same,
    // because the physics step looks at the drag state and not at the subscription.
    reader->ApplyState(); // the snapshot: dragging from (10, 20)
    EXPECT_TRUE(reader->IsDrag());
    ExpectNear2(reader->CurrentState().SourceInputPosition, {10, 20});
    log.drags.clear();
    Frames(5);
    EXPECT_FALSE(log.drags.empty());
}

TEST_F(InputFixture, TheSnapshotCopiesEveryField) {
    CommonInputReader::InputReaderState a;
    a.PrevMousePosition = {1, 2};
    a.SourceInputPosition = {3, 4};
    a.IsDrag = true;
    a.PrevDirection = {0, 1};
    CommonInputReader::InputReaderState b;
    b.ApplyData(a);
    ExpectNear2(b.PrevMousePosition, {1, 2});
    ExpectNear2(b.SourceInputPosition, {3, 4});
    EXPECT_TRUE(b.IsDrag);
    ExpectNear2(b.PrevDirection, {0, 1});
    CommonInputReader::InputReaderState fresh;
    ExpectNear2(fresh.PrevMousePosition, {0, 0});
    ExpectNear2(fresh.SourceInputPosition, {0, 0});
    EXPECT_FALSE(fresh.IsDrag);
}

TEST_F(InputFixture, AListenerThatStartsDuringADragLearnsTheTouchDownPointAtOnce) {
    CommonInputReader* reader = MakeReader();
    reader->Initialize(); // the first listener
    MoveMouse({300, 400});
    Frames(1);
    Press();
    MoveMouse({500, 400});
    Frames(3);

    ReaderLog late;
    // Listens before Initialize, since the touch-down is repeated during that call. It carries the
    // stored touch point (300, 400), not the pointer's present place at x = 500.
    late.Listen(reader);
    reader->Initialize(); // the second listener starts
    ASSERT_EQ(late.downs.size(), 1u);
    ExpectNear2(late.downs[0], {300, 400});
}

TEST_F(InputFixture, ASharedReaderKeepsListeningUntilItsLastListenerStops) {
    CommonInputReader* reader = MakeReader();
    reader->Initialize();
    // Each Initialize counts one more user and needs its own Dispose. The first Dispose leaves the
    // key subscription in place, the second removes it.
    reader->Initialize();
    reader->Dispose();
    Press();
    EXPECT_TRUE(reader->IsDrag());
    reader->Dispose();
    Press();
    EXPECT_FALSE(reader->IsDrag());
    EXPECT_EQ(EventsManager::Instance()->SubscriberCount(EventKeys::GameDefaultInputDown), 0);
}

TEST_F(InputFixture, ADestroyedReaderLeavesTheEventsService) {
    CommonInputReader* reader = MakeReader();
    reader->Initialize();
    // Destroyed without a Dispose and at once, not at the end of a frame. The destruction itself
    // has to remove the subscription, or the press below would call into a reader that is gone.
    engine::DestroyImmediate(reader->GetSceneObject());
    EXPECT_EQ(EventsManager::Instance()->SubscriberCount(EventKeys::GameDefaultInputDown), 0);
    Press(); // nothing left to call
    Release();
}
