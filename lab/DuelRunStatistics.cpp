/*
 * Gathers the figures of a whole run: level results, frame times and frames with broken numbers.
 * Two runtime hooks time the frame, while Update follows whichever level is current and notes when
 * it starts. The followed level's finish event leads to LevelOnFinished, which adds one record and
 * may ask the engine to quit. Report then sums the records and adds advert counts and saved
 * statistics. The hooks and the listener capture this object, so OnDestroy removes them.
 */
#include "lab/DuelRunStatistics.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/HealthComponent.h"
#include "combat/finish/LevelFinishController.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "core/bootstrap/BehaviourUtils.h"
#include "core/save/StatisticsManager.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "services/ads/AdvertisementManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <limits>

ENGINE_REGISTER(DuelRunStatistics)

namespace {
// Infinity is rejected as well as not-a-number.
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
} // namespace

void DuelRunStatistics::Initialize() {
    engine::Runtime& runtime = engine::Runtime::Current();
    // The lowest and highest possible order values put the two hooks at the outer ends of the
    // frame, so the work of other hooks falls between them. The steady clock is used because
    // changes to the system time don't move it.
    _startHook = runtime.AddHook(engine::Phase::Input, [this] {
        _frameStart = std::chrono::steady_clock::now();
        _frameStarted = true;
    }, std::numeric_limits<int>::min());
    _endHook = runtime.AddHook(engine::Phase::EndOfFrame, [this] {
        // If the hooks are added partway through a frame, the end can come without a start; that
        // frame is not timed.
        if (!_frameStarted) return;
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _frameStart).count();
        _frameStarted = false;
        _totalFrameMs += ms;
        ++_timedFrames;
        // A strict comparison, so of two equally long frames the earlier number is kept.
        if (ms > _longestFrameMs) {
            _longestFrameMs = ms;
            _longestFrame = engine::Time::FrameCount();
        }
    }, std::numeric_limits<int>::max());
}

void DuelRunStatistics::OnDestroy() {
    // At shutdown the runtime may be gone before this object.
    if (engine::Runtime::Exists()) {
        engine::Runtime::Current().RemoveHook(_startHook);
        engine::Runtime::Current().RemoveHook(_endHook);
    }
    // Takes the finish listener off the level, which may outlive this object.
    Follow(nullptr);
}

int DuelRunStatistics::Fatalities(SuccessfulActionType grade) const {
    // Uses find because operator[] would insert a missing grade and can't be called in a const
    // method.
    auto it = _fatalities.find(grade);
    return it == _fatalities.end() ? 0 : it->second;
}

void DuelRunStatistics::Follow(CommonLevel* level) {
    // The old listener must be removed before _finishToken and _followed are overwritten, as both
    // are needed to find it.
    if (CommonLevel* old = _followed.Get()) old->OnLevelFinished.RemoveListener(_finishToken);
    _finishToken = 0;
    _followed = level;
    if (level) _finishToken = level->OnLevelFinished.AddListener([this](const CommonLevelFinishInfo& info) { LevelOnFinished(info); });
}

void DuelRunStatistics::Update() {
    CommonLevel* current = CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CurrentLevel() : nullptr;
    // Levels are noticed by comparing pointers each update. A new one clears both flags, so it
    // gets its own start time and its own error message.
    if (current != _followed.Get()) {
        Follow(current);
        _nanReported = false;
        _wasStarted = false;
    }
    // The start is the first update that sees the level in the Started state, so it can be up to a
    // frame late.
    if (current && !_wasStarted && current->CurrentState() == CommonLevelState::Started) {
        _wasStarted = true;
        _startedAt = engine::Time::GameTime();
    }
    // Runs after the switch above, so it checks the current level and not the previous one.
    WatchForNan();
}

void DuelRunStatistics::WatchForNan() {
    auto* level = dynamic_cast<Level*>(_followed.Get());
    if (!level) return;
    // A broken time scale counts too, even when the fighters' positions are still finite.
    bool nan = !std::isfinite(engine::Time::TimeScale());
    for (CharacterBase* c : level->Characters()) {
        // The list can still hold destroyed fighters, which must not be read.
        if (!engine::Object::IsAlive(c)) continue;
        if (engine::Transform* center = c->CenterPoint()) nan = nan || !Finite(center->GetPosition());
        CharacterRagdollController* ragdoll = c->CharacterRagdoll();
        if (engine::Rigidbody* body = ragdoll ? ragdoll->MainBody() : nullptr)
            nan = nan || !Finite(body->GetVelocity()) || !Finite(body->GetPosition());
    }
    if (!nan) return;
    // Counted for each bad frame, while the log gets one line per level: 200 bad frames in one
    // level add 200 here and a single error.
    ++_nanFrames;
    if (!_nanReported) {
        engine::Log::Error("Level " + level->GetSceneObject()->GetName() + ": a fighter's body is not a number at frame " +
                           std::to_string(engine::Time::FrameCount()));
        _nanReported = true;
    }
}

void DuelRunStatistics::LevelOnFinished(const CommonLevelFinishInfo& info) {
    if (info.IsWin) ++_won;
    else ++_lost;
    LevelRecord record;
    record.IsWin = info.IsWin;
    // If the level ends before an update saw it start, _startedAt belongs to an earlier level, so
    // 0 is recorded.
    record.GameSeconds = _wasStarted ? engine::Time::GameTime() - _startedAt : 0;
    if (CommonLevel* common = _followed.Get()) {
        record.Name = BehaviourUtils::OriginalName(common->GetSceneObject());
        record.LevelType = common->LevelType();
        record.TutorialType = common->TutorialType();
    }
    // Levels of another type keep only the general fields filled in above.
    if (auto* level = dynamic_cast<Level*>(_followed.Get())) {
        if (LevelFinishController* finish = level->LevelFinishController(); finish && finish->IsFatality()) {
            // A grade seen for the first time is created at 0 and then raised to 1.
            ++_fatalities[finish->FatalityGrade()];
            if (finish->IsFatalityCompleted()) ++_fatalitiesCompleted;
            record.Fatality = finish->FatalityGrade();
        }
        // The loser is the enemy on a win and the player on a loss.
        CharacterBase* loser = level->GetCharacter(info.IsWin ? CharacterTeam::Enemy : CharacterTeam::Player);
        // A last damage that names no struck body is taken as a fall out of the ring, not a blow.
        if (loser && loser->HealthComponent()) record.RingOut = loser->HealthComponent()->LastDamageInfo().DamagedRigidbody == nullptr;
    }
    _levels.push_back(record);
    // A limit of 0 or less means no limit. The record is added first, so the level that reaches
    // the limit is still in the report.
    if (_levelsLimit > 0 && LevelsPlayed() >= _levelsLimit)
        if (engine::Engine* engine = engine::Engine::Current()) {
            engine::Log::Info("Stopping after " + std::to_string(LevelsPlayed()) + " levels (--levels)");
            engine->RequestQuit();
        }
}

nlohmann::json DuelRunStatistics::Report() const {
    nlohmann::json r;
    r["levelsPlayed"] = LevelsPlayed();
    r["levelsWon"] = _won;
    r["levelsLost"] = _lost;
    r["levelsLimit"] = _levelsLimit;
    nlohmann::json fatalities;
    // The three grades are written even at 0, so the report has the same keys for each run.
    for (SuccessfulActionType grade : {SuccessfulActionType::Perfect, SuccessfulActionType::Medium, SuccessfulActionType::Bad})
        fatalities[ToString(grade)] = Fatalities(grade);
    r["bossFatalities"] = fatalities;
    r["bossFatalitiesCompleted"] = _fatalitiesCompleted;
    nlohmann::json adverts;
    for (AdType type : {AdType::Interstitial, AdType::Rewarded, AdType::Banner}) {
        int shown = AdvertisementManager::HasInstance() ? AdvertisementManager::Instance()->ShownCount(type) : 0;
        adverts[ToString(type)] = shown;
    }
    r["advertsShown"] = adverts;
    r["longestFrameMs"] = _longestFrameMs;
    r["longestFrameNumber"] = _longestFrame;
    // The mean covers only timed frames: 50.1 ms over 3 frames gives 16.7. With none it is 0.
    r["meanFrameMs"] = _timedFrames > 0 ? _totalFrameMs / static_cast<double>(_timedFrames) : 0.0;
    r["nanFrames"] = _nanFrames;
    int ringOuts = 0;
    double seconds = 0;
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelRecord& l : _levels) {
        ringOuts += l.RingOut;
        // Summed unrounded; only the figure written for each level is rounded, so 62.34 shows as
        // 62.3 but enters the mean in full.
        seconds += l.GameSeconds;
        nlohmann::json j = {{"name", l.Name}, {"type", l.LevelType}, {"result", l.IsWin ? "win" : "lose"},
                            {"seconds", std::round(l.GameSeconds * 10) / 10}};
        // The optional keys appear only when they apply, so a level without ringOut did not end in
        // one.
        if (l.TutorialType != "None") j["tutorial"] = l.TutorialType;
        if (l.RingOut) j["ringOut"] = true;
        if (l.Fatality != SuccessfulActionType::None) j["fatality"] = ToString(l.Fatality);
        levels.push_back(std::move(j));
    }
    r["ringOuts"] = ringOuts;
    r["meanLevelSeconds"] = _levels.empty() ? 0.0 : seconds / static_cast<double>(_levels.size());
    r["levels"] = std::move(levels);
    StatisticsManager* stats = StatisticsManager::Instance();
    // These come from StatisticsManager and not from the records above, so they need not match
    // this run's counts.
    r["saved"] = {{"startedLevelsCount", stats->StartedLevelsCount()},
                  {"completedLevelsCount", stats->CompletedLevelsCount()},
                  {"completedBonusLevelsCount", stats->CompletedBonusLevelsCount()}};
    return r;
}
