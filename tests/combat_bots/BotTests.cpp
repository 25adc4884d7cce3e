// The bot's state machine, its moving phases and the distance it keeps.
#include "ArenaFixture.h"

#include "combat/attack/CharacterAnimationHandler.h"
#include "combat/attack/CharacterAnimatorController.h"
#include "combat/bots/AttackBotState.h"
#include "combat/bots/BotStateTransition.h"
#include "combat/bots/MoveController.h"
#include "combat/bots/MovingBotState.h"
#include "combat/characters/AutoDamageController.h"
#include "combat/characters/EnemyImplementation.h"
#include "combat/characters/EnemySettings.h"
#include "combat/weapons/CharacterWeaponController.h"
#include "combat/weapons/WeaponSettings.h"

#include "engine/animation/AnimationClip.h"

#include <limits>

// Checks the enemy bot's decisions in the test arena, from the draw of a moving phase to the
// switches between the None, Attack and Moving states. Most tests build the arena, silence the
// fighters' own attacks, change a private copy of the bot's settings, start the match and then
// call the bot's Step by hand, so that one call is one decision. Engine frames run only where real
// movement, timers or the fighters' own attacks matter. BuildArena has to come first, because the
// helpers reach the bot through the enemy it finds.
TEST(MovingPhase, DrawsMapToBackIdleForwardByThePercentages) {
    struct Case {
        int back, idle, r;
        MovingState expected;
    };
    // The idle band includes its upper end: with back 30 and idle 20, r 0 to 29 backs off, 30 to
    // 50 idles and 51 to 99 goes forward. That is why r = 0 still idles when both percentages are
    // 0.
    const Case cases[] = {
        {0, 0, 0, MovingState::Idle},     {0, 0, 1, MovingState::Forward},  {0, 0, 99, MovingState::Forward},
        {30, 20, 0, MovingState::Back},   {30, 20, 29, MovingState::Back},  {30, 20, 30, MovingState::Idle},
        {30, 20, 50, MovingState::Idle},  {30, 20, 51, MovingState::Forward}, {30, 20, 99, MovingState::Forward},
        {100, 0, 99, MovingState::Back},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MovingBotState::PhaseOf(c.r, c.back, c.idle), c.expected) << "back " << c.back << " idle " << c.idle << " r " << c.r;
}

// Adds access to the enemy's bot and its settings to the arena. The helpers look the bot up afresh
// at each call, so they follow the enemy pointer when a test builds a second arena.
class BotTest : public ArenaFixture {
protected:
    BotStateTransition* Bot() const { return CharacterCombat::Bot(enemy); }
    BotState State() const { return Bot()->CurrentBotState()->BotState(); }
    /// Settings of the enemy's bot that a test may change.
    EnemySettings& Settings() {
        // The first call copies the bot's current values and puts the copy in the bot's place for
        // them. Bot and test then share one object, so a later write through the returned
        // reference reaches the bot without being installed again, and the loaded settings stay
        // unchanged.
        if (!_settings) {
            _settings = std::make_shared<EnemySettings>();
            const EnemySettings* own = Bot()->Settings();
            _settings->_maxDistanceToEnemyForAttack = own->MaxDistanceToEnemyForAttack();
            _settings->_movingSpeed = own->MovingSpeed();
            _settings->_refreshDirectionDelay = own->RefreshDirectionDelay();
            _settings->_probabilityBackDirection = own->ProbabilityBackDirection();
            _settings->_probabilityIdle = own->ProbabilityIdle();
            _settings->_edgeLookAhead = own->EdgeLookAhead();
            Bot()->_settings = _settings;
        }
        return *_settings;
    }
    // Measured between the centre points, not the roots that BuildArena places. The bot's reach is
    // compared with this same distance, so tests of the exact limit must start from it.
    float RootDistance() const { return glm::distance(player->CenterPoint()->GetPosition(), enemy->CenterPoint()->GetPosition()); }
    /// Keeps the fighters' own automatic attacks out of the way.
    void QuietAutoAttacks() {
        // These controllers fire without any bot or match once the opponent is near, which would
        // add to the counted shots and start attacks that the bot did not choose.
        player->AutoDamageController()->Dispose();
        enemy->AutoDamageController()->Dispose();
    }

private:
    std::shared_ptr<EnemySettings> _settings;
};

TEST_F(BotTest, TheTransitionsAreRegisteredInOrderAndTheBotStartsIdle) {
    BuildArena();
    ASSERT_TRUE(Bot());
    EXPECT_EQ(static_cast<CharacterImplementation*>(Bot()->Enemy()), enemy->CharacterImplementation());
    EXPECT_EQ(Bot()->Character(), enemy);
    EXPECT_EQ(Bot()->TargetCharacter(), player);
    EXPECT_EQ(Bot()->StateBases().size(), 3u);
    EXPECT_EQ(State(), BotState::None);
    // The order is part of the contract: the bot takes the first state in the list that accepts.
    // None therefore prefers attacking to moving, and Moving can be left only for an attack.
    EXPECT_EQ(*Bot()->Transitions(BotState::None), (std::vector<BotState>{BotState::Attack, BotState::Moving}));
    EXPECT_EQ(*Bot()->Transitions(BotState::Attack), (std::vector<BotState>{BotState::None, BotState::Moving}));
    EXPECT_EQ(*Bot()->Transitions(BotState::Moving), (std::vector<BotState>{BotState::Attack}));
}

TEST_F(BotTest, BeforeTheMatchTheBotNeitherMovesNorAttacks) {
    // The fighters stand 0.6 m apart, close enough for an attack once the match runs, so distance
    // does not explain the bot's stillness.
    BuildArena(-0.3f, 0.3f);
    player->AutoDamageController()->Dispose();
    enemy->AutoDamageController()->Dispose();
    int fired = 0;
    enemy->OnFireEvent().Add([&] { ++fired; });
    Frames(60);
    EXPECT_EQ(State(), BotState::None);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(Bot()->IsActive());
}

TEST_F(BotTest, TheFirstActiveFrameAttacksWhenInReachElseMoves) {
    struct Case {
        float gap;
        bool armed;
        BotState expected;
    };
    // Bare-handed at 0.6 m, Attack accepts. At 3 m, or with a knife in hand, it refuses, and
    // Moving, the next in None's list, takes over in the same step.
    for (const Case& c : {Case{0.6f, false, BotState::Attack}, Case{3.0f, false, BotState::Moving}, Case{0.6f, true, BotState::Moving}}) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << " armed " << c.armed);
        // The test framework calls SetUp once per test, so each case restarts the engine and
        // repeats the set-up to get a bot that is still in None.
        StartEngine();
        ArenaFixture::SetUp();
        BuildArena(-c.gap / 2, c.gap / 2);
        QuietAutoAttacks();
        Settings()._maxDistanceToEnemyForAttack = 1;
        if (c.armed) {
            ASSERT_TRUE(CharacterCombat::SetWeapon(enemy, engine::Resources::Load<WeaponSettings>("Weapons/Knife")));
        }
        Bot()->StartMatch();
        Bot()->Step(1.0f / 60);
        EXPECT_EQ(State(), c.expected);
    }
}

TEST_F(BotTest, AnOpponentExactlyAtTheReachCountsAsWithin) {
    BuildArena(-0.5f, 0.5f);
    QuietAutoAttacks();
    auto* attack = dynamic_cast<AttackBotState*>(Bot()->StateBases().at(BotState::Attack).get());
    ASSERT_TRUE(attack);
    const float distance = RootDistance();
    Settings()._maxDistanceToEnemyForAttack = distance;
    EXPECT_TRUE(attack->HasCharacterForAttack());
    EXPECT_EQ(attack->TargetCharacter(), player);
    // The next smaller float is the tightest reach that excludes the opponent, so the two checks
    // together pin the comparison as "distance <= reach".
    Settings()._maxDistanceToEnemyForAttack = std::nextafter(distance, 0.0f);
    EXPECT_FALSE(attack->HasCharacterForAttack());
}

TEST_F(BotTest, AfterTheAttackFinishesTheBotMovesAgain) {
    BuildArena(-0.5f, 0.5f);
    QuietAutoAttacks();
    Settings()._maxDistanceToEnemyForAttack = 1;
    int fired = 0;
    enemy->OnFireEvent().Add([&] { ++fired; });
    Bot()->StartMatch();
    Bot()->Step(1.0f / 60);
    ASSERT_EQ(State(), BotState::Attack);
    EXPECT_EQ(fired, 1) << "the attack is fired on entry";
    // Firing on entry and refusing to exit belong together: the state stays until the animation
    // handler reports the end of the attack.
    EXPECT_FALSE(Bot()->CurrentBotState()->CanExit());
    Bot()->Step(1.0f / 60);
    EXPECT_EQ(State(), BotState::Attack) << "it holds while the attack runs";
    // Only the bot is stepped here, with no engine frames to play the clip, so the end of the
    // attack is reported by hand.
    CharacterCombat::AnimatorController(enemy)->AnimationHandler()->FinishAttack();
    Bot()->Step(1.0f / 60);
    // Attack lets go to None, which refuses; then Moving.
    EXPECT_EQ(State(), BotState::Moving);
    Bot()->Step(1.0f / 60);
    EXPECT_EQ(State(), BotState::Attack) << "still in reach and bare-handed: the next attack";
    EXPECT_EQ(fired, 2);
}

TEST_F(BotTest, AnAttackThatNeverFinishesHoldsUntilTheOpponentLeavesItsReach) {
    BuildArena(-0.5f, 0.5f);
    QuietAutoAttacks();
    // A clip with no FinishAttack event.
    auto endless = std::make_shared<AttackSettings>();
    endless->Clip = std::make_shared<engine::AnimationClip>();
    endless->Clip->length = 0.3f;
    Attack(enemy)->_attacks = {endless};
    Attack(enemy)->SwitchAttacks(false);
    // The reach is set 0.2 m beyond the present distance, and later 0.2 m short of it. The
    // opponent thus "leaves" without anyone moving, which keeps the cause of the exit certain.
    Settings()._maxDistanceToEnemyForAttack = RootDistance() + 0.2f;
    Bot()->StartMatch();
    Bot()->Step(1.0f / 60);
    ASSERT_EQ(State(), BotState::Attack);
    // 120 steps are 2 s, several times the clip's 0.3 s, so the clip's length alone does not end
    // the attack.
    for (int i = 0; i < 120; ++i) Bot()->Step(1.0f / 60);
    EXPECT_EQ(State(), BotState::Attack);
    Settings()._maxDistanceToEnemyForAttack = RootDistance() - 0.2f;
    Bot()->Step(1.0f / 60);
    EXPECT_EQ(State(), BotState::Moving);
}

TEST_F(BotTest, TheMovingStatePushesAlongTheFacingByPhase) {
    BuildArena();
    QuietAutoAttacks();
    // With a reach of 0.1 m and the fighters 3 m apart, Attack refuses and the bot stays in
    // Moving. The redraw delay of 100 s likewise keeps the phase from changing during the test.
    Settings()._maxDistanceToEnemyForAttack = 0.1f;
    Settings()._probabilityBackDirection = 0;
    Settings()._probabilityIdle = 0; // r 1..99: forwards
    Settings()._refreshDirectionDelay = 100;
    Bot()->StartMatch();
    const float dt = 1.0f / 60;
    Bot()->Step(dt); // None lets go to Moving, which draws its first phase
    auto* moving = dynamic_cast<MovingBotState*>(Bot()->CurrentBotState());
    ASSERT_TRUE(moving);
    // The limit on tries makes a draw that never turns forward fail at the assertion below instead
    // of looping for ever.
    for (int tries = 0; tries < 20 && moving->CurrentMovingState() != MovingState::Forward; ++tries)
        moving->RefreshDirection(); // r was 0: idle
    ASSERT_EQ(moving->CurrentMovingState(), MovingState::Forward);
    Bot()->Step(dt);
    // The push is a distance for one step, speed times dt along the facing, so it must be compared
    // using the same dt that was passed to Step.
    glm::vec3 expected = enemy->CurrentForward() * Settings().MovingSpeed() * dt;
    EXPECT_LT(glm::distance(moving->CurrentForce(), expected), 1e-4f);
    // A hundred forward pushes take the enemy towards the player (along -z).
    const float z = enemy->CenterPoint()->GetPosition().z;
    Frames(100);
    EXPECT_LT(enemy->CenterPoint()->GetPosition().z, z - 0.3f);
}

// The floor ends at z = 10; the enemy faces -z, so backing off walks towards +z.
struct EdgeCase {
    float enemyZ, lookAhead;
    bool pushes;
};
class BotEdgeTest : public BotTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(BotEdgeTest, ABotThatLooksAheadHoldsStillInsteadOfBackingOffTheArena) {
    const EdgeCase c = GetParam();
    BuildArena(-1.5f, c.enemyZ);
    QuietAutoAttacks();
    Settings()._maxDistanceToEnemyForAttack = 0.1f;
    // At 100 percent every r from 0 to 99 lies in the back band, so the outcome does not depend on
    // the random draw.
    Settings()._probabilityBackDirection = 100; // every phase backs off
    Settings()._refreshDirectionDelay = 100;
    Settings()._edgeLookAhead = c.lookAhead;
    Bot()->StartMatch();
    Bot()->Step(1.0f / 60);
    auto* moving = dynamic_cast<MovingBotState*>(Bot()->CurrentBotState());
    ASSERT_TRUE(moving);
    // The phase must be Back before the force is judged: an idle draw would also give no push and
    // would pass for the edge check.
    ASSERT_EQ(moving->CurrentMovingState(), MovingState::Back);
    Bot()->Step(1.0f / 60);
    EXPECT_EQ(glm::length(moving->CurrentForce()) > 0, c.pushes);
}

// The look-ahead is added to the position behind the enemy: 9.3 + 1 = 10.3 lies past the floor's
// end at 10, while 1.5 + 1 = 2.5 is still on it. A look-ahead of 0 turns the check off.
INSTANTIATE_TEST_SUITE_P(Edges, BotEdgeTest,
                         testing::Values(EdgeCase{9.3f, 0.0f, true},   // not looking: walks off
                                         EdgeCase{9.3f, 1.0f, false},  // no floor 1 m behind
                                         EdgeCase{1.5f, 1.0f, true})); // floor behind

TEST_F(BotTest, ADisposedBotStopsAndCancelsItsRedraws) {
    BuildArena();
    QuietAutoAttacks();
    // The short delay makes several redraws fall due within the 60 frames after Dispose, so one
    // that was left scheduled would have its chance to push the enemy.
    Settings()._refreshDirectionDelay = 0.1f;
    Bot()->StartMatch();
    Frames(2);
    auto* moving = dynamic_cast<MovingBotState*>(Bot()->CurrentBotState());
    ASSERT_TRUE(moving);
    Bot()->Dispose();
    EXPECT_FALSE(Bot()->IsActive());
    const float z = enemy->CenterPoint()->GetPosition().z;
    Frames(60);
    EXPECT_NEAR(enemy->CenterPoint()->GetPosition().z, z, 0.1f);
}

TEST_F(BotTest, TheMoveControllerMeasuresToTheOpponentsTarget) {
    BuildArena(-1.5f, 1.5f);
    MoveController* move = CharacterCombat::MoveControllerOf(player);
    ASSERT_TRUE(move && move->Target);
    // Compared by address: the player's controller points at the enemy's own target info rather
    // than holding a copy of it.
    EXPECT_EQ(move->Target, &CharacterCombat::MoveControllerOf(enemy)->OwnTargetInfo());
    move->Refresh();
    EXPECT_NEAR(move->OffsetToTarget(), RootDistance(), 1e-4f);
    move->Target = nullptr;
    move->Refresh();
    // Without a target the offset is the largest float, so a missing opponent reads as out of
    // reach and not as distance 0.
    EXPECT_EQ(move->OffsetToTarget(), std::numeric_limits<float>::max());
}

TEST_F(BotTest, AFighterAttacksByItselfOnlyWithinTheAttacksDistance) {
    BuildArena(-1.5f, 1.5f);
    enemy->AutoDamageController()->Dispose();
    int fired = 0;
    player->OnFireEvent().Add([&] { ++fired; });
    Frames(30);
    EXPECT_EQ(fired, 0) << "3 m apart: out of reach";
    player->AutoDamageController()->Dispose();
    level->Dispose();
    StartEngine();
    ArenaFixture::SetUp();
    // BuildArena replaces the level, player and enemy pointers, so the disposal and the listener
    // that follow must be applied again to the new fighters.
    BuildArena(-0.3f, 0.3f);
    enemy->AutoDamageController()->Dispose();
    fired = 0;
    player->OnFireEvent().Add([&] { ++fired; });
    Frames(1);
    EXPECT_EQ(fired, 1);
    Frames(10);
    EXPECT_EQ(fired, 1) << "not again while the attack runs";
}
