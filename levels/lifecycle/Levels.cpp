/*
 * Takes a level from creation to its result. The manager picks a catalogue entry, disposes the old
 * level, instantiates and initializes the new one and subscribes to its finish; starting it counts
 * and reports the start before the level itself starts. When the level finishes, its signal leads
 * back to the manager for the finish event, the counters and the win save, and LevelsManager adds
 * the game states, the payment and the result screen. Creation must come first, because it fills
 * the analytics record that both the start and the finish event read.
 */
#include "combat/camera/CameraController.h"
#include "levels/lifecycle/CommonLevel.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/lifecycle/CommonLevelTutorualUiComponent.h"
#include "levels/results/FinishLoseScreen.h"
#include "levels/results/FinishWinScreen.h"

#include "combat/finish/LevelFinishController.h"
#include "core/bootstrap/BehaviourUtils.h"
#include "media/assets/GuidMapper.h"
#include "economy/rewards/LevelRewardsManager.h"
#include "levels/duel/Level.h"
#include "core/save/StatisticsManager.h"
#include "core/states/GameStateManager.h"
#include "core/utils/RendererUtils.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"
#include "engine/render/RenderSettings.h"

#include <cctype>
#include <cmath>

ENGINE_REGISTER(CommonLevelImplementation)
ENGINE_REGISTER(DummyLevelImplementation)
ENGINE_REGISTER(CommonLevel)
ENGINE_REGISTER(CommonLevelsManager)
ENGINE_REGISTER(LevelsManager)
ENGINE_REGISTER(CommonLevelTutorualUiComponent)

namespace {
// Works byte by byte; the cast to unsigned char is needed because std::tolower is undefined for
// the negative values a plain char can hold.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

// ---------------------------------------------------------------- CommonLevel

void CommonLevel::Reflect(engine::Reflector<CommonLevel>& r) {
    r.Field("_levelType", &CommonLevel::_levelType)
        .Field("_tutorialType", &CommonLevel::_tutorialType)
        .Field("_cameraController", &CommonLevel::_cameraController)
        .Field("_spawnObjectsRoot", &CommonLevel::_spawnObjectsRoot)
        .Field("_levelImplementation", &CommonLevel::_levelImplementation);
}

void CommonLevel::SetCurrentState(CommonLevelState state) {
    // Setting the state the level already has raises no signal.
    if (state == _currentState) return;
    // Stored before the signal, so a listener that reads CurrentState sees the new value.
    _currentState = state;
    OnLevelStateChanged.Invoke(state);
}

float CommonLevel::PlayTime() const {
    // A start at 12.3 s and a call at 75.9 s differ by 63.6, which gives 64. Before StartLevel the
    // start time is still 0.
    return std::round(static_cast<float>(engine::Time::RealtimeSinceStartup()) - _levelStartTime);
}

CommonLevelFinishInfo& CommonLevel::FinishInfo() {
    // Built on first use through the virtual DefaultFinishInfo, so a subclass can supply a derived
    // type. The level owns it and later calls return the same object, so a FinishType set before
    // the finish reaches the listeners.
    if (!_finishInfo) _finishInfo = DefaultFinishInfo();
    return *_finishInfo;
}

void CommonLevel::Initialize() {
    // The hook runs before the state changes, so listeners of Initialized find its work done.
    if (_levelImplementation) _levelImplementation->Initialize();
    SetCurrentState(CommonLevelState::Initialized);
}

void CommonLevel::Dispose() {
    if (_levelImplementation) _levelImplementation->Dispose();
    // The state is not touched here, so a disposed level still reports its last one.
    OnLevelDisposed.Invoke();
}

void CommonLevel::StartLevel() {
    // Taken before the state changes, so a Started listener that reads PlayTime measures from this
    // start.
    _levelStartTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
    SetCurrentState(CommonLevelState::Started);
}

void CommonLevel::FinishLevel(bool isWin) {
    if (_currentState == CommonLevelState::Finished) return;
    CommonLevelFinishInfo& info = FinishInfo();
    // Written before both signals, so a listener of the state change can already read the result
    // from FinishInfo.
    info.IsWin = isWin;
    SetCurrentState(CommonLevelState::Finished);
    OnLevelFinished.Invoke(info);
}

// ---------------------------------------------------------------- CommonLevelsManager

void CommonLevelsManager::Reflect(engine::Reflector<CommonLevelsManager>& r) {
    r.Field("_currentLocationsSettings", &CommonLevelsManager::_currentLocationsSettings)
        .Field("_useAnotherCounterForBonusLevel", &CommonLevelsManager::_useAnotherCounterForBonusLevel);
}

engine::Transform* CommonLevelsManager::SpawnObjectsRoot() const {
    CommonLevel* level = CurrentLevel();
    return level ? level->SpawnObjectsRoot() : nullptr;
}

CameraController* CommonLevelsManager::CurrentCameraController() const {
    CommonLevel* level = CurrentLevel();
    return level ? level->CameraController() : nullptr;
}

void CommonLevelsManager::CreateLevel() {
    // Reset here as well, because the early returns below never reach the other overload.
    _lastCreateSucceeded = false;
    if (!_currentLocationsSettings) {
        engine::Log::Error("CommonLevelsManager has no level catalogue (field _currentLocationsSettings of the scene's " +
                           GetSceneObject()->GetName() + ")");
        FailWithoutLevel();
        return;
    }
    CommonLocationInfo* location = _currentLocationsSettings->CurrentLocation();
    if (!location) {
        FailWithoutLevel(); // the catalogue said what is wrong
        return;
    }
    // A virtual call: in LevelsManager it lands in the override, which sets the Menu state or
    // handles the failure, so neither is done here.
    CreateLevel(location->CurrentLevel(), location);
}

// The location must not be null: it is read without a check once the template has been found.
void CommonLevelsManager::CreateLevel(CommonLevelInfo* levelInfo, CommonLocationInfo* location) {
    _lastCreateSucceeded = false;
    // Looked up before anything is torn down, so a bad entry costs the player nothing.
    CommonLevel* levelTemplate = levelInfo ? levelInfo->LevelTemplate() : nullptr;
    if (!levelTemplate) {
        // Keep the level we have rather than leave the player with none.
        engine::Log::Error("Can't create the level " + DescribeEntry(levelInfo));
        return;
    }
    if (CommonLevel* old = CurrentLevel()) {
        old->Dispose();
        // The token belongs to the old level, so it is used before the new subscription overwrites
        // it.
        old->OnLevelFinished.RemoveListener(_finishToken);
        // Destroy waits for the end of the frame. Until then the old level
        // would take part in this frame's physics steps, lying in the same
        // place as the new one: its bodies pushed the new fighters apart (once
        // into a death zone, a loss before the start). Out of the world now.
        old->GetSceneObject()->SetActive(false);
        engine::Destroy(old->GetSceneObject());
        // Cleared at once, so that a failure further down is seen by FailWithoutLevel as having no
        // level.
        _currentLevel = nullptr;
    }
    // Replaying the same entry skips this, since that entry is about to be used again.
    if (_currentLevelInfo && _currentLevelInfo != levelInfo) _currentLevelInfo->Dispose();

    engine::RenderSettings::SetSkybox(location->SkyboxMaterial);
    engine::RenderSettings::SetAmbientLight(location->EnvironmentColor);
    RendererUtils::ApplyFog(location->FogConfiguration);

    _currentLevelInfo = levelInfo;
    _currentLocationInfo = location;

    // The template may have been released with the old level's entry.
    levelTemplate = levelInfo->LevelTemplate();
    engine::SceneObject* instance = levelTemplate ? engine::Instantiate(*levelTemplate->GetSceneObject()) : nullptr;
    CommonLevel* level = instance ? instance->GetComponent<CommonLevel>() : nullptr;
    // Unlike the failure above, this one comes after the old level is gone, so LevelsManager ends
    // up quitting through FailWithoutLevel.
    if (!level) {
        engine::Log::Error("Can't create the level " + DescribeEntry(levelInfo));
        return;
    }
    _currentLevel = level;
    // The level is already current, so code run from Initialize can find it through the manager.
    level->Initialize();
    _finishToken = level->OnLevelFinished.AddListener([this](const CommonLevelFinishInfo& info) { CurrentLevelOnOnLevelFinished(info); });

    StatisticsManager* stats = StatisticsManager::Instance();
    CommonLocationsSettings* catalogue = _currentLocationsSettings.get();
    CurrentLevelAnalyticsInfo a;
    a.LevelNumber = catalogue ? catalogue->LevelNumber(location, levelInfo) : 0;
    // The name comes from the template, not from the new instance.
    a.LevelName = Lower(BehaviourUtils::OriginalName(levelTemplate->GetSceneObject()));
    // The started count rises only in StartLevel, so one is added for the level about to be
    // played: 4 started so far gives 5.
    a.LevelCount = stats->StartedLevelsCount() + 1;
    a.LevelDiff = "default";
    int levels = catalogue ? catalogue->LevelsCount() : 0;
    // Which pass through the catalogue this is: with 10 levels and 23 completed, 23 / 10 floors to
    // 2 and the loop is 3. An empty catalogue gives 1 instead of dividing by zero.
    a.LevelLoop = levels > 0 ? static_cast<int>(std::floor(static_cast<double>(stats->FullCompletedLevelsCount()) / levels)) + 1 : 1;
    a.LevelRandom = false;
    a.LevelType = Lower(level->LevelType());
    a.LevelGameMode = "default";
    _currentLevelAnalytics = a;
    // Set last, so every return above counts as a failed creation.
    _lastCreateSucceeded = true;
}

// The checks go from the entry inwards: no entry, no guid, a guid without a path. The last message
// is reached only when the path is known, which leaves the template itself as the cause.
std::string CommonLevelsManager::DescribeEntry(const CommonLevelInfo* levelInfo) const {
    if (!levelInfo) return "(no level entry)";
    const AssetLink& link = levelInfo->LevelTemplateAsset;
    // Stays empty when there is no catalogue, and the messages still read correctly without it.
    std::string where;
    if (CommonLocationsSettings* catalogue = _currentLocationsSettings.get())
        where = " (level catalogue " + catalogue->Describe() + ", " + catalogue->FieldPathOf(levelInfo) + ".AssetGuid)";
    if (link.AssetGuid.empty()) return "with no guid" + where + ": the entry names no level template";
    if (link.FullPath().empty())
        return link.AssetGuid + where + ": the guid is not in the guid map " + GuidMapper::GuidsPath();
    return link.Name() + " (" + link.FullPath() + ")" + where + ": its template is missing or has no CommonLevel";
}

void CommonLevelsManager::SendLevelEvent(const char* name, const LevelEventData& data) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    analytics->SendEvent(name, data, AnalyticsType::All);
    // Start and finish events both pass through here, so each is followed by a forced send.
    analytics->ForceSendAllEvents();
}

void CommonLevelsManager::StartLevel() {
    CommonLevel* level = CurrentLevel();
    if (!level) {
        engine::Log::Error("StartLevel: there is no level");
        return;
    }
    StatisticsManager* stats = StatisticsManager::Instance();
    // LevelCount in the analytics record was set to the old count plus one at creation, so raising
    // the count here does not make the event below wrong.
    stats->SetStartedLevelsCount(StatisticsManager::Increment(stats->StartedLevelsCount(), StatisticsManager::StartedLevelsCountKey));
    LevelEventData data = AnalyticsEvents::LevelStartParameters(_currentLevelAnalytics);
    // A subclass can change the parameters here, after the standard ones are filled and before
    // they are sent.
    EditStartEventData(data);
    SendLevelEvent(AnalyticsKeys::Levels::LevelStart, data);
    ++_started;
    // Started last, so even a level that finished at once would send its finish event after its
    // start event.
    level->StartLevel();
}

void CommonLevelsManager::InvokeFinishEvent(bool isWin) {
    CommonLevel* level = CurrentLevel();
    // Without a level the event reports full progress and zero play time.
    LevelEventData data = AnalyticsEvents::LevelFinishParameters(_currentLevelAnalytics, level ? level->Progress() : 1.0f,
                                                                 level ? level->PlayTime() : 0.0f, isWin);
    EditFinishEventData(data);
    SendLevelEvent(AnalyticsKeys::Levels::LevelFinish, data);
}

void CommonLevelsManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) {
    InvokeFinishEvent(info.IsWin);
    // A loss returns before RecordWin, so no win and no payment is saved for it.
    if (!info.IsWin) {
        ++_lost;
        return;
    }
    ++_won;
    StatisticsManager* stats = StatisticsManager::Instance();
    // The level is still current here, so its type can choose the counter: true is passed for a
    // Bonus level when _useAnotherCounterForBonusLevel is set, false otherwise.
    CommonLevel* level = CurrentLevel();
    // The count and the level index in one save: a kill between two writes
    // would replay a counted level or skip an uncounted one.
    stats->RecordWin(_useAnotherCounterForBonusLevel && level && level->LevelType() == LevelTypes::Bonus,
                     [this](engine::SaveBatch& batch) { AddToWinSave(batch); });
}

void LevelsManager::CreateLevel(CommonLevelInfo* levelInfo, CommonLocationInfo* location) {
    // The base call returns nothing; its outcome is read from _lastCreateSucceeded.
    CommonLevelsManager::CreateLevel(levelInfo, location);
    // HasInstance is asked first, so a level can also be created where no rewards manager exists.
    if (_lastCreateSucceeded && LevelRewardsManager::HasInstance()) LevelRewardsManager::Instance()->ForgetLastPayment();
    if (_lastCreateSucceeded) GameStateManager::Instance()->SetGameState(GameState::Menu);
    else FailWithoutLevel();
}

void CommonLevelsManager::FailWithoutLevel() {
    // With a level kept from before the player can go on; with none there is
    // nothing to play, and waiting would hang the game (and any script).
    if (CurrentLevel()) return;
    engine::Log::Error("No level could be created (see the error above): the game can't start; quitting");
    engine::Application::Quit(1);
}

void LevelsManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) {
    // Must run first: on a win it records the owed payment through AddToWinSave, which PayDue
    // below then pays.
    CommonLevelsManager::CurrentLevelOnOnLevelFinished(info);
    // Paid before the win screen shows, so that it flies what was granted.
    if (info.IsWin) LevelRewardsManager::Instance()->PayDue();
    GameStateManager::Instance()->SetGameState(GameState::Finish);
    if (info.IsWin) ScreensManager::Instance()->ShowScreen<FinishWinScreen>();
    else ScreensManager::Instance()->ShowScreen<FinishLoseScreen>();
}

void LevelsManager::AddToWinSave(engine::SaveBatch& batch) {
    // The payment is owed with the progress and paid in a second save (the
    // coins live in another file); a kill between the two pays it at the next start.
    CommonLevel* level = CurrentLevel();
    // Gives null for no level and for any other kind of level, and perfect is then false.
    auto* duel = dynamic_cast<Level*>(level);
    const bool perfect = duel && duel->LevelFinishController() &&
                         duel->LevelFinishController()->FatalityGrade() == SuccessfulActionType::Perfect;
    // With no current level the payment is recorded under the Default type.
    LevelRewardsManager::Instance()->AddDuePayment(batch, level ? level->LevelType() : LevelTypes::Default, perfect);
}

// ---------------------------------------------------------------- tutorial hints

void LevelTutorialInfo::Reflect(engine::Reflector<LevelTutorialInfo>& r) {
    r.Field("Type", &LevelTutorialInfo::Type).Field("Tutorial", &LevelTutorialInfo::Tutorial);
}
void CommonLevelTutorualUiComponent::Reflect(engine::Reflector<CommonLevelTutorualUiComponent>& r) {
    r.Field("_levelTutorialInfos", &CommonLevelTutorualUiComponent::_levelTutorialInfos);
}

void CommonLevelTutorualUiComponent::Show() {
    CommonLevel* level = CommonLevelsManager::Instance()->CurrentLevel();
    // With no level the type is None, the same value an entry has when its Type is not set, so
    // such entries are shown then.
    std::string type = level ? level->TutorialType() : LevelTutorialTypes::None;
    // Every entry with an object is set, not just the matching one, so a hint left on by an
    // earlier level goes off. Entries that share a type are shown together.
    for (auto& info : _levelTutorialInfos)
        if (info.Tutorial) info.Tutorial->SetActive(info.Type == type);
}
