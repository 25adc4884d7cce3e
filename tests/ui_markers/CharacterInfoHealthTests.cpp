// The fighter's health bar: which bar jumps and which follows, the delay and
// its cancellation, real time, a start health of 0, and following the fighter.
#include "../support/EngineFixture.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/HealthComponent.h"
#include "ui/markers/CharacterInfoHealth.h"
#include "ui/markers/WorldObjectConnectorUiElement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"

#include <cmath>

using engine::SceneObject;

// Puts a health bar on a fighter with 10 health and checks two fills over time: one jumps to the
// new value at once, the other waits 0.4 seconds and then moves there in 0.3. The tests change
// health through HealthComponent, whose event reaches the bar, and then run frames to look at both
// fills before, during and after the movement. SetUp has to initialise the health before the bar,
// which takes its start health from its target. Unless a test says otherwise, a fill is health
// divided by 10.
class CharacterInfoHealthTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* fighter = SceneObject::Create("Fighter");
        character = fighter->AddComponent<CharacterBase>();
        health = fighter->AddComponent<HealthComponent>();
        health->_startHealth = 10;
        character->_healthComponent = health;
        health->Initialize();

        auto* o = SceneObject::Create("HealthBar");
        current = SceneObject::Create("Current", o->GetTransform())->AddComponent<engine::UiImage>();
        falling = SceneObject::Create("Falling", o->GetTransform())->AddComponent<engine::UiImage>();
        bar = o->AddComponent<CharacterInfoHealth>();
        bar->_currentHealthBar = current;
        bar->_fallingHealthBar = falling;
        // Delay and movement together take 0.7 seconds, so 0.35 falls in the wait, 0.55 halfway
        // through the movement, and one second is past the end.
        bar->_changeFillDelay = 0.4f;
        bar->_changeFillTime = 0.3f;
        // Initialize reads the target, so this has to be set first.
        bar->Target = character;
        bar->Initialize();
    }
    // Rounded rather than cut off, so a float product just under a whole number does not lose a
    // frame.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    void ExpectFills(float c, float f) {
        EXPECT_NEAR(current->GetFillAmount(), c, 1e-3f);
        EXPECT_NEAR(falling->GetFillAmount(), f, 1e-3f);
    }

    CharacterBase* character = nullptr;
    HealthComponent* health = nullptr;
    CharacterInfoHealth* bar = nullptr;
    engine::UiImage* current = nullptr;
    engine::UiImage* falling = nullptr;
};

TEST_F(CharacterInfoHealthTest, StartsFullWithoutAnimation) {
    EXPECT_FLOAT_EQ(bar->StartHealth, 10);
    ExpectFills(1, 1);
}

TEST_F(CharacterInfoHealthTest, DamageDropsTheCurrentBarAtOnceAndTheFallingBarFollowsAfterTheDelay) {
    health->SetCurrentHealth(6);
    ExpectFills(0.6f, 1);
    Seconds(0.35f);
    ExpectFills(0.6f, 1); // still waiting
    // 0.55 seconds in: the wait is over and half of the 0.3-second movement is done.
    Seconds(0.2f);
    EXPECT_LT(falling->GetFillAmount(), 1);
    EXPECT_GT(falling->GetFillAmount(), 0.6f); // on its way
    Seconds(0.3f);
    ExpectFills(0.6f, 0.6f);
}

TEST_F(CharacterInfoHealthTest, AHealRaisesTheFallingBarAtOnceAndTheCurrentBarFollows) {
    health->SetCurrentHealth(4);
    // Lets both bars settle at 0.4 before the heal.
    Seconds(1);
    health->SetCurrentHealth(8);
    // The roles swap on a heal: the falling bar jumps ahead to 0.8 and the current bar waits at
    // 0.4.
    ExpectFills(0.4f, 0.8f);
    Seconds(0.35f);
    ExpectFills(0.4f, 0.8f);
    Seconds(0.5f);
    ExpectFills(0.8f, 0.8f);
}

TEST_F(CharacterInfoHealthTest, AChangeDuringTheDelayStartsOverFromThePresentFills) {
    health->SetCurrentHealth(6);
    Seconds(0.2f);
    health->SetCurrentHealth(3);
    ExpectFills(0.3f, 1);
    // 0.5 seconds after the first change but only 0.3 after the second, so the restarted delay is
    // still running.
    Seconds(0.3f); // the first change's animation would be running by now
    ExpectFills(0.3f, 1);
    Seconds(0.7f);
    ExpectFills(0.3f, 0.3f);
}

TEST_F(CharacterInfoHealthTest, AChangeDuringTheTweenStopsItWhereItIs) {
    health->SetCurrentHealth(2);
    Seconds(0.55f); // mid-way
    float midway = falling->GetFillAmount();
    // Loose bounds between the ends 0.2 and 1, so the test does not depend on the shape of the
    // easing.
    ASSERT_GT(midway, 0.25f);
    ASSERT_LT(midway, 0.95f);
    health->SetCurrentHealth(1);
    Frames(1);
    // Had the old movement gone on, this frame would have lowered the fill; it holds while the new
    // delay runs.
    EXPECT_NEAR(falling->GetFillAmount(), midway, 1e-3f) << "the old tween was killed";
    Seconds(1);
    ExpectFills(0.1f, 0.1f);
}

TEST_F(CharacterInfoHealthTest, FollowsOnRealTimeThroughSlowMotion) {
    engine::Time::SetTimeScale(0.1f);
    health->SetCurrentHealth(5);
    // At a tenth of the speed, 0.8 real seconds are only 0.08 of game time, which would not even
    // get past the delay.
    Seconds(0.8f);
    ExpectFills(0.5f, 0.5f);
    // The time scale is static, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(CharacterInfoHealthTest, CallbackRunsWhenTheBarHasArrived) {
    int calls = 0;
    // Without animation the callback runs before RefreshHealth returns.
    bar->RefreshHealth(7, false, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    bar->RefreshHealth(5, true, [&] { ++calls; });
    // The delay is over but the bar is still moving, so the callback has to wait until 0.7
    // seconds.
    Seconds(0.5f);
    EXPECT_EQ(calls, 1);
    Seconds(0.3f);
    EXPECT_EQ(calls, 2);
    ExpectFills(0.5f, 0.5f);
}

TEST_F(CharacterInfoHealthTest, OverkillAndOverhealStayInsideTheBar) {
    // -4 / 10 and 25 / 10 lie outside 0 to 1, so the fills are held at the ends.
    health->SetCurrentHealth(-4); // health may go negative
    Seconds(1);
    ExpectFills(0, 0);
    health->SetCurrentHealth(25);
    Seconds(1);
    ExpectFills(1, 1);
}

TEST_F(CharacterInfoHealthTest, AStartHealthOfZeroDrawsEmptyBarsInsteadOfDividingByIt) {
    health->_startHealth = 0;
    health->SetCurrentStartHealth(-1);
    health->Initialize();
    bar->Initialize();
    EXPECT_FLOAT_EQ(bar->StartHealth, 0);
    ExpectFills(0, 0);
    // 5 / 0 would give an infinite fill and 0 / 0 a NaN; with no start health the bars stay empty
    // whatever the health is.
    health->SetCurrentHealth(5);
    Seconds(1);
    EXPECT_FALSE(std::isnan(current->GetFillAmount()));
    EXPECT_FALSE(std::isnan(falling->GetFillAmount()));
    ExpectFills(0, 0);
}

TEST_F(CharacterInfoHealthTest, DisposedBarNoLongerListens) {
    health->SetCurrentHealth(5);
    // The current bar has already jumped to 0.5, while the falling bar is still in its delay and
    // so stays at 1.
    bar->Dispose();
    Seconds(1);
    ExpectFills(0.5f, 1); // the pending animation was stopped
    health->SetCurrentHealth(2);
    Seconds(1);
    ExpectFills(0.5f, 1);
    // Dispose also took the bar's listener off, which is why the change to 2 moved nothing.
    EXPECT_EQ(health->OnHealthChanged().Count(), 0);
    bar->Dispose(); // twice: at the fighter's death and with its level
}

TEST_F(CharacterInfoHealthTest, DestroyedFighterLeavesTheBarSafe) {
    health->SetCurrentHealth(5);
    // Destroyed with an animation pending: the bar must get through its delay, its movement and
    // Dispose without its fighter. Reaching the end is the whole check.
    engine::Destroy(character->GetSceneObject());
    Seconds(1);
    bar->Dispose();
    SUCCEED();
}

TEST_F(CharacterInfoHealthTest, ATargetWithoutHealthIsAnError) {
    auto* bare = SceneObject::Create("Bare")->AddComponent<CharacterBase>();
    bar->Target = bare;
    // Opened just before Initialize, which is where the missing component is reported.
    engine::LogCapture log;
    bar->Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "its target Bare has no HealthComponent"));
}

TEST_F(CharacterInfoHealthTest, ShippedBarsSitInTheirOwnTopCornerAndShowOnlyWhileALevelIsFought) {
    struct Case {
        const char* path;
        bool left;
    };
    for (Case c : {Case{"Screens/Widgets/PlayerHealthBar", true}, Case{"Screens/Widgets/EnemyHealthBar", false}}) {
        SCOPED_TRACE(c.path);
        engine::LogCapture log;
        auto tmpl = engine::Resources::LoadTemplate(c.path);
        ASSERT_TRUE(tmpl);
        // Parented to the fighter, so the position check below shows that the bar does not follow
        // it.
        SceneObject* o = engine::Instantiate(*tmpl, character->GetTransform());
        ASSERT_TRUE(o);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        auto* shipped = o->GetComponent<CharacterInfoHealth>();
        ASSERT_TRUE(shipped && shipped->_currentHealthBar && shipped->_fallingHealthBar);
        EXPECT_EQ(shipped->_marker, nullptr) << "screen-fixed: no world marker";
        shipped->Target = character;
        shipped->Initialize();
        Frames(2);
        // Fixed to the screen wherever the fighter is: its own half, near the top.
        glm::vec3 bar = shipped->_currentHealthBar->GetTransform()->GetPosition();
        // `bar` is the local position here and hides the fixture's member. The player's bar must
        // lie left of x 640 and the enemy's not, both above y 432.
        EXPECT_EQ(bar.x < 640, c.left) << bar.x;
        EXPECT_GT(bar.y, 720 * 0.6f);
        // No level is being fought here: the bar is hidden.
        EXPECT_FALSE(shipped->_currentHealthBar->GetSceneObject()->IsActiveInHierarchy());
        // A hidden bar keeps listening, so its fill is right when it is shown.
        health->SetCurrentHealth(3);
        EXPECT_NEAR(shipped->_currentHealthBar->GetFillAmount(), 0.3f, 1e-3f);
        // Back to full health, so the next case starts from the same state as the first.
        health->SetCurrentHealth(10);
        Seconds(1);
        // Stops the listening before the object goes; the frame after Destroy lets the removal
        // finish before the next widget loads.
        shipped->Dispose();
        engine::Destroy(o);
        Frames(1);
    }
}
