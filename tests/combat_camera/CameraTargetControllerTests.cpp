// The follow point between the fighters and the opening pull-back.
#include "CameraFixture.h"

#include "combat/camera/CameraTargetController.h"
#include "combat/camera/ICameraTargetLevel.h"
#include "levels/lifecycle/CommonLevel.h"

#include "engine/data/Reflect.h"

namespace {

// A duel level reduced to what the follow point reads.
class TestDuelLevel : public CommonLevel, public ICameraTargetLevel {
    ENGINE_TYPE(TestDuelLevel, CommonLevel)
public:
    engine::Transform* player = nullptr;
    engine::Transform* enemy = nullptr;
    engine::Transform* PlayerRagdollRoot() const override { return player; }
    engine::Transform* EnemyRagdollRoot() const override { return enemy; }
    // The facing is taken from the ragdoll root's parent, the fighter object, so a lean of the
    // root itself does not turn it. A player that is set must therefore have a parent. With no
    // player the result is +z.
    glm::vec3 PlayerForward() const override { return player ? player->GetParent()->Forward() : glm::vec3(0, 0, 1); }
};

} // namespace

ENGINE_REGISTER(TestDuelLevel)

class CameraTargetFixture : public CameraFixture {
protected:
    /// A level along +x: the player's fighter root faces +x, its ragdoll root 1 m up.
    void MakeLevel(float enemyX, bool duel = true) {
        engine::SceneObject* root = engine::SceneObject::Create("Level");
        // With duel false the level is a plain CommonLevel that does not implement
        // ICameraTargetLevel, so it has no ragdoll roots to offer.
        CommonLevel* level = duel ? root->AddComponent<TestDuelLevel>() : root->AddComponent<CommonLevel>();
        // (0, 2, -6) is also the Game mode's position offset, so the rig starts where that mode
        // puts it for a target at the origin.
        rig = MakeRig({}, {0, 2, -6});
        level->_cameraController = rig;
        engine::Transform* fighter = MakePoint("Player", {0, 0, 0}, {0, 90, 0});
        fighter->SetParent(root->GetTransform());
        playerRoot = MakePoint("Root", {0, 1, 0}, {20, 0, 0}); // the upper body leans; the facing is the fighter's
        playerRoot->SetParent(fighter);
        enemyRoot = MakePoint("EnemyRoot", {enemyX, 1, 0});
        enemyRoot->SetParent(root->GetTransform());
        target = engine::SceneObject::Create("CameraTarget", root->GetTransform())->AddComponent<CameraTargetController>();
        // The cast gives null for the plain level, and then the two roots stay created but
        // unassigned.
        if (auto* d = dynamic_cast<TestDuelLevel*>(level)) {
            d->player = playerRoot;
            d->enemy = enemyRoot;
        }
        rig->SetCurrentTarget(target->GetTransform());
        rig->SetNewCameraInfo("Game", {}, {}, true);
    }

    CameraController* rig = nullptr;
    CameraTargetController* target = nullptr;
    engine::Transform* playerRoot = nullptr;
    engine::Transform* enemyRoot = nullptr;
};

// The first three vectors go into FollowPoint; point and distance are what must come back.
struct FollowPointCase {
    glm::vec3 player, forward, enemy;
    glm::vec3 point;
    float distance;
};

class CameraFollowPoint : public ::testing::TestWithParam<FollowPointCase> {};

// The distance is half the 3-D separation but no less than the minimum, here 2. The point is the
// player's position plus forward times that distance, with y set to 0. For example, fighters 3
// apart give 1.5, raised to 2. In the fourth case the difference is (0, -1, -12), length 12.0416,
// half 6.0208, so z is 2 - 6.0208 = -4.0208.
TEST_P(CameraFollowPoint, ThePointIsAheadOfThePlayerByHalfTheSeparationAtLeastTheMinimumOnTheGround) {
    const FollowPointCase& c = GetParam();
    float distance = 0;
    glm::vec3 p = CameraTargetController::FollowPoint(c.player, c.forward, c.enemy, 2, &distance);
    EXPECT_NEAR(distance, c.distance, 1e-4f);
    ExpectNear(p, c.point);
}

INSTANTIATE_TEST_SUITE_P(
    Separations, CameraFollowPoint,
    ::testing::Values(
        FollowPointCase{{0, 1, 0}, {1, 0, 0}, {10, 1, 0}, {5, 0, 0}, 5},     // half of 10
        FollowPointCase{{0, 1, 0}, {1, 0, 0}, {3, 1, 0}, {2, 0, 0}, 2},      // close: the minimum
        FollowPointCase{{0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, 2},      // on top of each other
        FollowPointCase{{4, 1.2f, 2}, {0, 0, -1}, {4, 0.2f, -10}, {4, 0, -4.0208f}, 6.0208f}, // 3-D separation, other facing
        FollowPointCase{{0, 1, 0}, {1, 0, 0}, {-8, 1, 0}, {4, 0, 0}, 4}));   // enemy behind: still ahead of the facing

// The opening starts with the whole distance of 5 as pull-back, not the tracked 0.3. IsStartActive
// marks this opening phase and IsActive the tracking after it, so just one of them holds here.
TEST_F(CameraTargetFixture, InitializePlacesThePointAndOpensPulledBack) {
    MakeLevel(10);
    target->Initialize();
    ExpectNear(target->GetTransform()->GetPosition(), {5, 0, 0});
    EXPECT_FLOAT_EQ(target->Distance(), 5);
    EXPECT_FLOAT_EQ(rig->AdditionalPositionOffset(), 5);
    EXPECT_TRUE(target->IsStartActive());
    EXPECT_FALSE(target->IsActive());
}

TEST_F(CameraTargetFixture, TheOpeningMoveClosesInOverItsDurationThenTracksTheSeparation) {
    MakeLevel(10); // tracked pull-back (5 - 2) x 0.1 = 0.3
    target->Initialize();
    Frames(30);
    // Thirty frames are half of a one-second move, so the pull-back is midway between 5 and 0.3,
    // about 2.65.
    EXPECT_NEAR(rig->AdditionalPositionOffset(), 5 + (0.3f - 5) * 0.5f, 0.1f);
    // Together 62 frames have run, just over one second, which leaves two frames of slack for the
    // hand-over to tracking.
    Frames(32);
    EXPECT_TRUE(target->IsActive());
    EXPECT_FALSE(target->IsStartActive());
    EXPECT_NEAR(rig->AdditionalPositionOffset(), 0.3f, 1e-3f);

    enemyRoot->SetPosition({20, 1, 0}); // now (10 - 2) x 0.1 = 0.8, approached smoothly
    Frames(1);
    // The point jumps to half the new separation of 20 within one frame; only the pull-back is
    // smoothed.
    ExpectNear(target->GetTransform()->GetPosition(), {10, 0, 0});
    // One frame closes a sixtieth of the gap of 0.5, giving about 0.3083. Jumping straight to 0.8
    // would fail here.
    EXPECT_NEAR(rig->AdditionalPositionOffset(), 0.3f + 0.5f / 60, 1e-3f);
    Frames(600);
    EXPECT_NEAR(rig->AdditionalPositionOffset(), 0.8f, 1e-3f);
}

TEST_F(CameraTargetFixture, TheRigFollowsThePointWithItsPullBack) {
    MakeLevel(10);
    target->Initialize();
    // Ten seconds let both the opening and the rig's own smoothing settle before the pose is
    // compared.
    Frames(600);
    // Game mode offset (0, 2, -6) from the point, pulled back 0.3 along the view.
    glm::vec3 expected = glm::vec3(5, 2, -6) - rig->GetTransform()->Forward() * 0.3f;
    ExpectNear(rig->GetTransform()->GetPosition(), expected, 0.02f);
}

// Ninety frames outlast the one-second opening, so a start that was merely delayed would show up
// too. The target stays at the origin.
TEST_F(CameraTargetFixture, ALevelThatIsNoDuelGetsNoFollowPoint) {
    MakeLevel(10, false);
    target->Initialize();
    Frames(90);
    EXPECT_FALSE(target->IsStartActive());
    EXPECT_FALSE(target->IsActive());
    EXPECT_EQ(rig->AdditionalPositionOffset(), 0);
    ExpectNear(target->GetTransform()->GetPosition(), {0, 0, 0});
}

// Twenty frames end inside the opening. The pull-back must then stay at the value it had on
// disposal, even though the next 120 frames run well past the time when tracking would have begun.
TEST_F(CameraTargetFixture, DisposedDuringTheOpeningItNeverStartsTracking) {
    MakeLevel(10);
    target->Initialize();
    Frames(20);
    target->Dispose();
    float stopped = rig->AdditionalPositionOffset();
    Frames(120);
    EXPECT_FALSE(target->IsActive());
    EXPECT_FLOAT_EQ(rig->AdditionalPositionOffset(), stopped);
    // A second Dispose must be tolerated.
    target->Dispose();
}
