/*
 * Samples the duel camera once per LateUpdate and keeps running counts that Report turns into
 * shares. A frame can feed two separate measures: MeasureFatality, with its own frame count, and
 * the ordinary fight, counted in _frames. Both project the top and bottom of the two sides through
 * the level's current camera and test them against a rectangle in viewport coordinates. Frames
 * that lack a camera or a fighter are left out of the totals, so they don't lower the shares.
 */
#include "lab/CameraFramingStatistics.h"

#include "combat/camera/CameraController.h"
#include "combat/camera/CameraTargetController.h"
#include "combat/camera/DuelFraming.h"
#include "combat/finish/FatalityCharacter.h"
#include "combat/finish/LevelFinishController.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"

#include "engine/render/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

ENGINE_REGISTER(CameraFramingStatistics)

namespace {
// The rectangle is held as left, bottom, right, top in x, y, z, w, edges included. The depth test
// is needed because a point behind the camera can still project to x and y within the rectangle.
bool Inside(const glm::vec3& v, const glm::vec4& safe) {
    return v.z > 0 && v.x >= safe.x && v.x <= safe.z && v.y >= safe.y && v.y <= safe.w;
}
const glm::vec4 kWholeScreen{0, 0, 1, 1};
// A fighter's size against the standard one: its ragdoll's scale.
float SizeOf(const engine::Transform* t) { return std::abs(t->GetLossyScale().y); }
} // namespace

void CameraFramingStatistics::MeasureFatality(Level& level) {
    CameraController* rig = level.CameraController();
    engine::Camera* camera = rig ? rig->CurrentCamera() : nullptr;
    if (!camera) return;
    // Roots: the finishing figures' (their feet lifted to a fighter's root
    // height) once the sequence plays, else the fighters'; each with its size.
    std::vector<std::pair<glm::vec3, float>> roots;
    // Finishing figures take precedence: the fighters' own roots are used only when this loop
    // finds none.
    for (FatalityCharacter* figure : level.GetComponentsInChildren<FatalityCharacter>()) {
        float scale = SizeOf(figure->GetTransform());
        roots.push_back({figure->GetTransform()->GetPosition() + glm::vec3(0, DuelFraming::kFeetBelow * scale, 0), scale});
    }
    if (roots.empty()) {
        engine::Transform* player = level.PlayerRagdollRoot();
        engine::Transform* enemy = level.EnemyRagdollRoot();
        if (!player || !enemy) return;
        roots = {{player->GetPosition(), SizeOf(player)}, {enemy->GetPosition(), SizeOf(enemy)}};
    }
    // Counted only after camera and roots are known, so an early return touches neither side of
    // the share.
    ++_fatalityFrames;
    bool all = true;
    for (const auto& [root, scale] : roots)
        for (const glm::vec3& p : {DuelFraming::Top(root, scale), DuelFraming::Bottom(root, scale)})
            all = all && Inside(camera->WorldToViewportPoint(p), kWholeScreen);
    // The bool adds 1 or 0; a single point off the screen makes the frame count as not shown.
    _fatalityShown += all;
}

void CameraFramingStatistics::LateUpdate() {
    CommonLevel* current = CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CurrentLevel() : nullptr;
    auto* level = dynamic_cast<Level*>(current);
    LevelFinishController* finish = level ? level->LevelFinishController() : nullptr;
    // Measured before the tests below, since those return early while the shot is held.
    if (finish && finish->IsFatality() && level->CurrentState() == CommonLevelState::Started) MeasureFatality(*level);
    // The fight itself: from the start to the blow (or the fall) that decides it;
    // the end's slow motion and the finishing sequence follow their own shots.
    bool playing = level && level->CurrentState() == CommonLevelState::Started && !level->IsShotHeld() &&
                   !(level->LevelFinishController() && level->LevelFinishController()->IsFinishing());
    // When playing is false these pointers become null, so the one null test below covers both a
    // fight not under way and a missing part.
    engine::Transform* player = playing ? level->PlayerRagdollRoot() : nullptr;
    engine::Transform* enemy = playing ? level->EnemyRagdollRoot() : nullptr;
    CameraController* rig = playing ? level->CameraController() : nullptr;
    engine::Camera* camera = rig ? rig->CurrentCamera() : nullptr;
    CameraTargetController* target = playing ? level->CameraTargetController() : nullptr;
    if (!player || !enemy || !camera || !target) {
        // Ends the current clinch, so two clinches on either side of a pause are not joined into
        // one. The longest and the total are kept.
        _clinch = 0;
        return;
    }
    // The denominator of both fight shares, raised only when the frame can really be measured.
    ++_frames;
    bool framed = true;
    for (engine::Transform* fighter : {player, enemy})
        for (const glm::vec3& point : {DuelFraming::Top(fighter->GetPosition(), SizeOf(fighter)),
                                       DuelFraming::Bottom(fighter->GetPosition(), SizeOf(fighter))})
            framed = framed && Inside(camera->WorldToViewportPoint(point), target->_safeFrame);
    _framed += framed;
    glm::vec3 p = camera->WorldToViewportPoint(player->GetPosition());
    // Viewport x runs from 0 at the left edge to 1 at the right, so below 0.5 is the left half.
    _playerLeft += p.z > 0 && p.x < 0.5f;

    glm::vec3 between = enemy->GetPosition() - player->GetPosition();
    // Height is ignored, so a fighter in the air or on the ground can still be in a clinch.
    // Offsets of 0.6 and 0.7 give about 0.92 and count; 0.8 and 0.7 give about 1.06 and do not.
    if (std::hypot(between.x, between.z) < kClinchDistance) {
        _clinch += engine::Time::DeltaTime();
        _clinchTotal += engine::Time::DeltaTime();
        _longestClinch = std::max(_longestClinch, _clinch);
    } else {
        _clinch = 0;
    }
}

nlohmann::json CameraFramingStatistics::Report() const {
    // Rounds to four decimals: 1 frame of 3 gives 3333.3, then 3333, then 0.3333. With no frames
    // it gives 0 instead of dividing by zero.
    auto share = [this](long long n) { return _frames > 0 ? std::round(1e4 * n / double(_frames)) / 1e4 : 0.0; };
    // The longest clinch keeps two decimals and the total one, so 3.456 is written as 3.46 or 3.5.
    // The fatality share is divided by its own frame count, not by _frames.
    return {{"screen", std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height())},
            {"playFrames", _frames},
            {"bothInSafeFrame", share(_framed)},
            {"playerOnLeftHalf", share(_playerLeft)},
            {"longestClinchSeconds", std::round(_longestClinch * 100) / 100},
            {"clinchSeconds", std::round(_clinchTotal * 10) / 10},
            {"fatalityFrames", _fatalityFrames},
            {"fatalityShown", _fatalityFrames > 0 ? std::round(1e4 * _fatalityShown / double(_fatalityFrames)) / 1e4 : 0.0}};
}
