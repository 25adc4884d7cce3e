// The duel shot: both fighters inside the safe frame at every aspect ratio,
// the player on the left, the orbit when the fighters cross.
#include "../combat_camera/CameraFixture.h"

#include "combat/camera/CameraTargetController.h"
#include "combat/camera/DuelFraming.h"
#include "combat/camera/ICameraTargetLevel.h"
#include "core/time/TimeManager.h"
#include "levels/lifecycle/CommonLevel.h"

#include "engine/data/Reflect.h"
#include "engine/render/Screen.h"

#include <vector>

namespace {

// Checks the two-fighter shot first as bare geometry, by calling DuelFraming with fixed cameras,
// and then in a running rig. For the second part this stub level answers the camera target's
// questions from plain fields, so a test can move a fighter or flip a flag, step some frames and
// read the pull-back, orbit angle and viewport positions. MakeDuel has to come before any of that,
// since it builds the level, rig, fighters and target. The eased values need many frames to
// settle, so most measurements follow a long run of Frames.
class FramedDuelLevel : public CommonLevel, public ICameraTargetLevel {
    ENGINE_TYPE(FramedDuelLevel, CommonLevel)
public:
    // Not owned, and null until MakeDuel assigns the fighters' transforms.
    engine::Transform* player = nullptr;
    engine::Transform* enemy = nullptr;
    bool held = false;
    bool over = false;
    // Empty by default, so a held shot has no extra figures to make room for unless a test adds
    // them.
    std::vector<HeldShotFigure> figures;
    engine::Transform* PlayerRagdollRoot() const override { return player; }
    engine::Transform* EnemyRagdollRoot() const override { return enemy; }
    // Fixed along +x, which faces the enemy in the usual start with the player at -1.6 and the
    // enemy at 1.6.
    glm::vec3 PlayerForward() const override { return {1, 0, 0}; }
    bool IsFightOver() const override { return over; }
    bool IsShotHeld() const override { return held; }
    std::vector<HeldShotFigure> HeldShotFigures() const override { return figures; }
};

// Viewport limits: x and y are the lower bounds, z and w the upper ones, so the frame is 0.8 of
// the width and 0.6 of the height.
const glm::vec4 kSafe{0.1f, 0.2f, 0.9f, 0.8f};

// The depth test comes first because a point behind the camera can still project to an x and y
// within the frame. The slack absorbs float error, and the rig tests pass a larger one for easing
// that has not quite finished.
bool Inside(const glm::vec3& v, const glm::vec4& safe, float slack = 1e-3f) {
    return v.z > 0 && v.x >= safe.x - slack && v.x <= safe.z + slack && v.y >= safe.y - slack && v.y <= safe.w + slack;
}

} // namespace

ENGINE_REGISTER(FramedDuelLevel)

// ---------------------------------------------------------------- the geometry

struct FitCase {
    const char* name;
    glm::vec3 player, enemy;
    float aspect;
};

class PullBackToFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(PullBackToFit, EveryPointLandsInsideTheSafeFrameAndOneOnItsEdge) {
    const FitCase& c = GetParam();
    glm::quat rotation = engine::Math::Euler(10, 0, 0);
    // The camera stands at the midpoint plus the mode's offset, with its height then fixed at 1.9.
    // For the fighters at (-2, 0.2, 0.5) and (6, -1.1, -1.5) the sum is (2, 1.45, -5.7), and the
    // next line raises it to (2, 1.9, -5.7).
    glm::vec3 camera = (c.player + c.enemy) * 0.5f + glm::vec3(0, 1.9f, -5.2f);
    camera.y = 1.9f;
    std::vector<glm::vec3> points;
    // The rotation is pitch only, so this stays (1, 0, 0).
    glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    DuelFraming::AddFighterPoints(c.player, right, points);
    DuelFraming::AddFighterPoints(c.enemy, right, points);
    float back = DuelFraming::PullBackToFit(camera, rotation, 50, c.aspect, kSafe, points);
    // The view looks along the rotated +z, so a positive result moves the camera backwards and a
    // negative one moves it closer.
    glm::vec3 placed = camera - rotation * glm::vec3(0, 0, 1) * back;
    float worst = 0;
    for (const glm::vec3& p : points) {
        glm::vec3 v = DuelFraming::Project(placed, rotation, 50, c.aspect, p);
        EXPECT_TRUE(Inside(v, kSafe)) << c.name << ": " << v.x << ", " << v.y;
        // Each term is 1 plus the distance past one edge: below 1 inside, exactly 1 on the edge,
        // above 1 outside. At x = 0.1 the left term is 0.1 - 0.1 + 1 = 1, at x = 0.5 it is 0.6.
        // The largest over all points therefore tells how close the shot is to the frame.
        worst = std::max({worst, kSafe.x - v.x + 1, v.x - kSafe.z + 1, kSafe.y - v.y + 1, v.y - kSafe.w + 1});
    }
    // Tight: pulled back no further than needed.
    EXPECT_NEAR(worst, 1, 1e-3f) << c.name;
}

// The same two placings are repeated at several aspect ratios, so width and height each get to be
// the limit. The last two cases add uneven heights and a line running into the depth.
INSTANTIATE_TEST_SUITE_P(
    Aspects, PullBackToFit,
    ::testing::Values(FitCase{"wide apart 16:9", {-1.6f, 1.3f, 0}, {1.6f, 1.3f, 0}, 16.0f / 9},
                      FitCase{"wide apart 4:3", {-1.6f, 1.3f, 0}, {1.6f, 1.3f, 0}, 4.0f / 3},
                      FitCase{"wide apart 9:16", {-1.6f, 1.3f, 0}, {1.6f, 1.3f, 0}, 9.0f / 16},
                      FitCase{"clinch 16:9", {-0.3f, 1.3f, 0}, {0.3f, 1.3f, 0}, 16.0f / 9},
                      FitCase{"clinch 9:16", {-0.3f, 1.3f, 0}, {0.3f, 1.3f, 0}, 9.0f / 16},
                      FitCase{"one knocked down, one off the edge", {-2, 0.2f, 0.5f}, {6, -1.1f, -1.5f}, 16.0f / 9},
                      FitCase{"across the depth", {0, 1.3f, -2}, {0.5f, 1.3f, 2}, 4.0f / 3}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test names may hold only letters, digits and underscores, so "clinch 16:9" becomes
        // "clinch_16_9". Names must still differ after this. The cast is needed because isalnum is
        // undefined for negative char values.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(DuelFraming, ANarrowerScreenOrAWiderSpreadNeedsMorePullBack) {
    glm::quat rotation = engine::Math::Euler(10, 0, 0);
    // Camera and rotation stay fixed, so the result depends on spread and aspect alone.
    auto need = [&](float spread, float aspect) {
        std::vector<glm::vec3> points;
        DuelFraming::AddFighterPoints({-spread / 2, 1.3f, 0}, {1, 0, 0}, points);
        DuelFraming::AddFighterPoints({spread / 2, 1.3f, 0}, {1, 0, 0}, points);
        return DuelFraming::PullBackToFit({0, 1.9f, -5.2f}, rotation, 50, aspect, kSafe, points);
    };
    EXPECT_LT(need(3.2f, 16.0f / 9), need(3.2f, 4.0f / 3));
    EXPECT_LT(need(3.2f, 4.0f / 3), need(3.2f, 9.0f / 16));
    // At 16:9 a spread of 3.2 is still limited by the fighters' height, as the near-equality with
    // 0.6 below shows. It takes a wider spread such as 6.0 for the width to raise the result.
    EXPECT_LT(need(3.2f, 16.0f / 9), need(6.0f, 16.0f / 9));
    EXPECT_LT(need(0.6f, 9.0f / 16), need(3.2f, 9.0f / 16));
    // On a wide screen the fighters' height sets the shot, closer than the mode's own offset.
    EXPECT_NEAR(need(0.6f, 16.0f / 9), need(3.2f, 16.0f / 9), 1e-4f);
    EXPECT_LT(need(3.2f, 16.0f / 9), 0);
}

// The yaw named current is the one held before the call, which is kept when the fighters give no
// usable line; yaw is the expected result.
struct SideCase {
    glm::vec3 player, enemy;
    float current, yaw;
};

class SideYaw : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideYaw, TheViewsRightRunsFromThePlayerToTheEnemy) {
    const SideCase& c = GetParam();
    float yaw = DuelFraming::SideYaw(c.player, c.enemy, c.current);
    // Compared as an angle difference, so 180 and -180 count as the same direction.
    EXPECT_NEAR(engine::Math::DeltaAngle(yaw, c.yaw), 0, 1e-3f);
    // Direction is checked only for fighters clearly apart on the ground. The close pair is about
    // 0.22 apart and the stacked pair 0, and there the old yaw is kept, so the view need not
    // follow the line.
    if (glm::length(glm::vec2(c.enemy.x - c.player.x, c.enemy.z - c.player.z)) > 0.6f) {
        glm::vec3 right = engine::Math::AngleAxis(yaw, {0, 1, 0}) * glm::vec3(1, 0, 0);
        glm::vec3 line = c.enemy - c.player;
        line.y = 0;
        // Both vectors have length 1, so a dot product of 1 means they point the same way. For an
        // enemy at +z the yaw of -90 turns (1, 0, 0) into (0, 0, 1).
        EXPECT_NEAR(glm::dot(right, glm::normalize(line)), 1, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, SideYaw,
                         ::testing::Values(SideCase{{-1.6f, 1, 0}, {1.6f, 1, 0}, 0, 0},     // the start
                                           SideCase{{1.6f, 1, 0}, {-1.6f, 1, 0}, 0, 180},   // crossed
                                           SideCase{{0, 1, 0}, {0, 1, 2}, 0, -90},          // along the depth
                                           SideCase{{0, 1, 0}, {0, 1, -2}, 0, 90},
                                           SideCase{{0, 1, 0}, {0.2f, 0.1f, 0.1f}, 37, 37}, // too close: kept
                                           SideCase{{0, 1, 0}, {0, -3, 0}, -120, -120}));   // one above the other

// ---------------------------------------------------------------- the rig in a level

class DuelCameraFixture : public CameraFixture {
protected:
    // The screen size is static and some tests change it, so it goes back to 16:9 before the next
    // test measures anything.
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        CameraFixture::TearDown();
    }

    void MakeDuel(glm::vec3 player, glm::vec3 enemy) {
        engine::SceneObject* root = engine::SceneObject::Create("Level");
        level = root->AddComponent<FramedDuelLevel>();
        // The same offset and pitch as in the geometry tests, so both halves of the file describe
        // the same shot.
        rig = MakeRig({{"cameraInfos", nlohmann::json::array({Mode("Game", {0, 1.9f, -5.2f}, {10, 0, 0}, 4, 4, 0.5f)})}},
                      {0, 2, -6});
        rig->CurrentCamera()->SetFieldOfView(50);
        level->_cameraController = rig;
        playerRoot = MakePoint("PlayerRoot", player);
        enemyRoot = MakePoint("EnemyRoot", enemy);
        level->player = playerRoot;
        level->enemy = enemyRoot;
        target = engine::SceneObject::Create("CameraTarget", root->GetTransform())->AddComponent<CameraTargetController>();
        target->_frameFighters = true;
        target->_safeFrame = kSafe;
        rig->SetCurrentTarget(target->GetTransform());
        rig->SetNewCameraInfo("Game", {}, {}, true);
        // Comes last, once the level, both fighters, the rig and the framing settings are in
        // place.
        target->Initialize();
    }

    /// Both fighters' head and soles through the rig's real camera, at each one's size.
    bool BothFramed(const glm::vec4& safe) const {
        // Checks four points, the top and bottom of each fighter; the fighters' width is not part
        // of this check.
        engine::Camera* camera = rig->CurrentCamera();
        for (engine::Transform* f : {playerRoot, enemyRoot})
            for (const glm::vec3& p : {DuelFraming::Top(f->GetPosition(), f->GetLossyScale().y),
                                       DuelFraming::Bottom(f->GetPosition(), f->GetLossyScale().y)})
                if (!Inside(camera->WorldToViewportPoint(p), safe, 0.01f)) return false;
        return true;
    }
    // Runs from 0 at the left edge to 1 at the right, so 0.5 separates the two sides.
    float ScreenX(engine::Transform* t) const { return rig->CurrentCamera()->WorldToViewportPoint(t->GetPosition()).x; }

    // MakeDuel overwrites these on each call. After a test destroys the level and rig they must
    // not be used until the next MakeDuel.
    FramedDuelLevel* level = nullptr;
    CameraController* rig = nullptr;
    CameraTargetController* target = nullptr;
    engine::Transform* playerRoot = nullptr;
    engine::Transform* enemyRoot = nullptr;
};

struct ScreenCase {
    int width, height;
};

// The fixture already brings in the test base class, so only the parameter interface is added;
// TestWithParam would add a second copy of that base.
class DuelCameraScreens : public DuelCameraFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(DuelCameraScreens, BothFightersSettleInsideTheSafeFrameWithThePlayerOnTheLeft) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    struct Placing {
        glm::vec3 player, enemy;
        float enemySize;
    };
    // A normal start, a near clinch at a slight angle, a wide spread with the enemy down, and a
    // larger enemy. The last one's root height is scaled with its body, 1.3 * 1.25 = 1.625.
    for (auto [player, enemy, size] : {Placing{{-1.6f, 1.3f, 0}, {1.6f, 1.3f, 0}, 1},
                                       Placing{{-0.35f, 1.3f, 0.1f}, {0.35f, 1.3f, -0.1f}, 1},
                                       Placing{{-5, 1.3f, -1}, {2, 0.2f, 1.5f}, 1},
                                       // A boss built larger: its head is higher than a standard fighter's.
                                       Placing{{-1.2f, 1.3f, 0}, {1.2f, 1.3f * 1.25f, 0}, 1.25f}}) {
        MakeDuel(player, enemy);
        enemyRoot->SetLocalScale(glm::vec3(size));
        // No margin: the shot is fitted to the frame's edges, at each fighter's size.
        target->_framingMargin = 0;
        Frames(240);
        EXPECT_TRUE(BothFramed(kSafe)) << GetParam().width << "x" << GetParam().height << " spread "
                                      << glm::length(enemy - player);
        EXPECT_LT(ScreenX(playerRoot), 0.5f);
        EXPECT_GT(ScreenX(enemyRoot), 0.5f);
        // Each placing builds its own level and rig, so the old ones are destroyed and a frame is
        // run before the next MakeDuel.
        engine::Destroy(level->GetSceneObject());
        engine::Destroy(rig->GetSceneObject());
        Frames(1);
    }
}

// These sizes give 16:9, 4:3 and 9:16, the ratios the geometry cases use.
INSTANTIATE_TEST_SUITE_P(Aspects, DuelCameraScreens,
                         ::testing::Values(ScreenCase{1280, 720}, ScreenCase{1024, 768}, ScreenCase{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(DuelCameraFixture, AClinchEasesInAndPartingPullsOutAgain) {
    // A 4:3 screen, because at 16:9 spreads of 0.6 and 3.2 need the same pull-back and closing in
    // would show much less.
    engine::Screen::SetSize(1024, 768);
    MakeDuel({-3, 1.3f, 0}, {3, 1.3f, 0});
    Frames(240);
    float apart = rig->AdditionalPositionOffset();
    playerRoot->SetPosition({-0.3f, 1.3f, 0});
    enemyRoot->SetPosition({0.3f, 1.3f, 0});
    // After six frames the offset must have started to fall but by less than 0.5. The settled
    // clinch below has to be more than 0.5 lower, so the two checks together prove a gradual move.
    Frames(6);
    float shortly = rig->AdditionalPositionOffset();
    EXPECT_LT(shortly, apart);
    EXPECT_GT(shortly, apart - 0.5f) << "eases in, no jump";
    Frames(240);
    float clinch = rig->AdditionalPositionOffset();
    EXPECT_LT(clinch, apart - 0.5f);
    // Parting: out quickly, so they never leave the frame for long.
    playerRoot->SetPosition({-3.5f, 1.3f, 0});
    enemyRoot->SetPosition({3.5f, 1.3f, 0});
    int frames = FramesUntil([&] { return BothFramed(kSafe); }, 120);
    EXPECT_LT(frames, 45);
    // Holds at the first framed moment, without waiting to settle: the fighters are now 7 apart
    // instead of the 6 they began with.
    EXPECT_GT(rig->AdditionalPositionOffset(), apart);
}

TEST_F(DuelCameraFixture, WhenTheFightersCrossTheCameraOrbitsSmoothlyToKeepThePlayerOnTheLeft) {
    MakeDuel({-1.6f, 1.3f, 0}, {1.6f, 1.3f, 0});
    Frames(240);
    EXPECT_NEAR(target->OrbitAngle(), 0, 1e-3f);
    // The player has rolled past the enemy.
    playerRoot->SetPosition({2.0f, 1.3f, 0.3f});
    // The line from player to enemy is now (-3, -0.3) in x and z. The view's right side has to
    // turn by 180 minus about 5.7 degrees to follow it, the 174 used below.
    enemyRoot->SetPosition({-1.0f, 1.3f, 0});
    Frames(1);
    EXPECT_LT(std::abs(engine::Math::DeltaAngle(0, target->OrbitAngle())), 10) << "no cut";
    // One frame on, the player is still on the right, since the orbit has only just begun.
    EXPECT_GT(ScreenX(playerRoot), 0.5f);
    Frames(180);
    // Square to the new line (174 degrees), short of it by at most the dead zone.
    float turned = std::abs(engine::Math::DeltaAngle(0, target->OrbitAngle()));
    // Reads the dead zone from the controller, so the lower bound follows its tuning. The upper
    // bound leaves less than three degrees beyond the exact angle.
    EXPECT_GT(turned, 174 - target->_orbitDeadZone);
    EXPECT_LT(turned, 177);
    EXPECT_LT(ScreenX(playerRoot), 0.5f);
    EXPECT_GT(ScreenX(enemyRoot), 0.5f);
    EXPECT_TRUE(BothFramed(kSafe));
    // The follow point turned with the rig: what is attached there faces the same way.
    EXPECT_NEAR(glm::dot(target->GetTransform()->Forward(), rig->GetTransform()->Forward() * glm::vec3(1, 0, 1)), 1, 0.05f);
}

TEST_F(DuelCameraFixture, AfterTheLevelEndsTheResultShotFramesBothInItsOwnFrameFromTheSameSide) {
    MakeDuel({-1.6f, 1.3f, 0}, {1.6f, 1.3f, 0});
    Frames(240);
    const glm::vec4 result{0.2f, 0.25f, 0.8f, 0.58f}; // narrower than the fight's
    target->_resultSafeFrame = result;
    // Makes the last check meaningful: the fight's framing does not fit the result frame, so the
    // shot has to change after the level ends.
    EXPECT_FALSE(BothFramed(result));
    level->SetCurrentState(CommonLevelState::Finished);
    // A dead fighter lying past the other does not swing the shot round.
    enemyRoot->SetPosition({-2.4f, 0.2f, 0});
    Frames(240);
    // The enemy at x -2.4 is now left of the player at -1.6, which reverses their line, yet the
    // orbit has to stay where it was.
    EXPECT_NEAR(target->OrbitAngle(), 0, 1e-3f);
    EXPECT_TRUE(BothFramed(result));
}

TEST_F(DuelCameraFixture, AHeldShotStaysPut) {
    MakeDuel({-1.6f, 1.3f, 0}, {1.6f, 1.3f, 0});
    Frames(240);
    level->held = true;
    glm::vec3 point = target->GetTransform()->GetPosition();
    float back = rig->AdditionalPositionOffset();
    playerRoot->SetPosition({-6, 1.3f, 0});
    Frames(60);
    ExpectNear(target->GetTransform()->GetPosition(), point);
    // Exact up to float rounding, not a settling tolerance: with no figures to show, a held shot
    // may not ease at all, even with the fighters 7.6 apart.
    EXPECT_FLOAT_EQ(rig->AdditionalPositionOffset(), back);
}

TEST_F(DuelCameraFixture, TheBossDialFramesTheFightersInItsOwnFrameFromTheSameSide) {
    MakeDuel({-1.6f, 1.3f, 0}, {1.6f, 1.3f, 0});
    // The dial's band between its meter and its button, apart from the result screens' frame.
    target->_dialSafeFrame = {0.2f, 0.36f, 0.8f, 0.71f};
    // Deliberately wider than the dial's frame. A shot fitted to this one by mistake would spill
    // over the dial's limits and fail the last check.
    target->_resultSafeFrame = {0.05f, 0.05f, 0.95f, 0.95f};
    Frames(240);
    // Only the fight-over flag is set; the level state is not Finished, which is what separates
    // this from the result shot.
    level->over = true;
    // The player still steers in the slow motion and walks past the beaten boss.
    for (int i = 1; i <= 60; ++i) {
        // The player draws level with the enemy at step 32 (x 1.6, z 0.64) and ends at (4.4, 1.2),
        // so the line between them reverses on the way.
        playerRoot->SetPosition({-1.6f + 0.1f * i, 1.3f, 0.02f * i});
        Frames(1);
    }
    Frames(120);
    EXPECT_NEAR(target->OrbitAngle(), 0, 1e-3f) << "the dial's shot does not swing round";
    EXPECT_TRUE(BothFramed(target->_dialSafeFrame));
}

TEST_F(DuelCameraFixture, AHeldShotKeepsItsPointAndPullsBackToShowTheFinishingFigures) {
    MakeDuel({-0.3f, 1.3f, 0}, {0.3f, 1.3f, 0});
    Frames(240);
    glm::vec3 point = target->GetTransform()->GetPosition();
    // Figures standing wider than the clinch the shot was framed on.
    level->figures = {{point + glm::vec3(-2.5f, 0, 0)}, {point + glm::vec3(2.5f, 0, 0)}};
    // Set after the figures, so the first held frame already sees them.
    level->held = true;
    Frames(120);
    ExpectNear(target->GetTransform()->GetPosition(), point);
    engine::Camera* camera = rig->CurrentCamera();
    for (const HeldShotFigure& figure : level->figures) {
        // Figures are given by their feet while Top and Bottom work from a fighter's root, so the
        // root is found by going up kFeetBelow.
        glm::vec3 root = figure.Feet + glm::vec3(0, DuelFraming::kFeetBelow, 0);
        EXPECT_TRUE(Inside(camera->WorldToViewportPoint(DuelFraming::Top(root)), target->_resultSafeFrame, 0.01f));
        EXPECT_TRUE(Inside(camera->WorldToViewportPoint(DuelFraming::Bottom(root)), target->_resultSafeFrame, 0.01f));
    }
}

TEST_F(DuelCameraFixture, AStrongHitsSlowMotionClosesTheShotInAndAPauseDoesNot) {
    MakeDuel({-1.6f, 1.3f, 0}, {1.6f, 1.3f, 0});
    target->_slowMotionPullIn = 0.7f;
    target->_slowMotionFullAtScale = 0.3f;
    Frames(240);
    // Baseline with the fighters standing still, so later differences come from the time scale
    // alone.
    const float framed = rig->AdditionalPositionOffset();
    // Equal to the scale at which the pull-in is full, so the whole 0.7 is expected and not a part
    // of it.
    TimeManager::Instance()->SetTimeScale(0.3f);
    Frames(30);
    EXPECT_NEAR(rig->AdditionalPositionOffset(), framed - 0.7f, 0.02f);
    TimeManager::Instance()->SetTimeScale(1.0f);
    Frames(30);
    EXPECT_NEAR(rig->AdditionalPositionOffset(), framed, 0.02f);
    TimeManager::Instance()->SetPaused(true);
    Frames(30);
    EXPECT_NEAR(rig->AdditionalPositionOffset(), framed, 0.02f) << "a pause is no slow motion";
    TimeManager::Instance()->SetPaused(false);
    // Once the fight is decided the shot keeps its own framing.
    level->over = true;
    TimeManager::Instance()->SetTimeScale(0.3f);
    Frames(30);
    // Zoom is read instead of the offset, because the end of the fight also switches the shot to
    // another frame and that changes the offset by itself.
    EXPECT_NEAR(target->Zoom(), 0, 0.01f);
    // Without this the test would end with time still running at 0.3.
    TimeManager::Instance()->SetDefaultImmediate();
}

TEST_F(DuelCameraFixture, ARingOutIsFollowedDownToTheLipThenTheShotKeepsTheOneLeftStanding) {
    MakeDuel({-1.6f, 1.3f, 0}, {1.6f, 1.3f, 0});
    Frames(240);
    float standing = rig->AdditionalPositionOffset();
    // Pushed off the edge: still in the shot while it drops past the floor.
    enemyRoot->SetPosition({8.6f, -1.2f, 0});
    Frames(60);
    EXPECT_TRUE(BothFramed(kSafe));
    // The fighters are now 10.2 apart instead of 3.2, so holding both takes more pull-back.
    EXPECT_GT(rig->AdditionalPositionOffset(), standing);
    // Far below (there is nothing to land on): the shot comes back to the winner.
    enemyRoot->SetPosition({8.6f, -40, 0});
    Frames(300);
    // Nearly the starting offset: an enemy at -40 no longer counts, or the shot would have to pull
    // back a long way.
    EXPECT_LT(rig->AdditionalPositionOffset(), standing + 0.05f);
    engine::Camera* camera = rig->CurrentCamera();
    // Only the player is checked, since BothFramed would also ask for the fallen enemy.
    EXPECT_TRUE(Inside(camera->WorldToViewportPoint(DuelFraming::Top(playerRoot->GetPosition())), kSafe, 0.01f));
    EXPECT_TRUE(Inside(camera->WorldToViewportPoint(DuelFraming::Bottom(playerRoot->GetPosition())), kSafe, 0.01f));
    EXPECT_NEAR(target->OrbitAngle(), 0, 1e-3f);
}
