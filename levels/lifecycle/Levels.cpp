#include "combat/camera/CameraController.h"
#include "levels/lifecycle/CommonLevel.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/lifecycle/CommonLevelTutorualUiComponent.h"
#include "levels/results/FinishLoseScreen.h"
#include "levels/results/FinishWinScreen.h"

#include "combat/finish/LevelFinishController.h"
#include "core/bootstrap/BehaviourUtils.h"
#include "economy/rewards/LevelRewardsManager.h"
#include "levels/duel/Level.h"
#include "core/save/StatisticsManager.h"
#include "core/states/GameStateManager.h"
#include "core/utils/RendererUtils.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/screens/ScreensManager.h"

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
    if (state == _currentState) return;
    _currentState = state;
    OnLevelStateChanged.Invoke(state);
}

float CommonLevel::PlayTime() const {
    return std::round(static_cast<float>(engine::Time::RealtimeSinceStartup()) - _levelStartTime);
}

CommonLevelFinishInfo& CommonLevel::FinishInfo() {
    if (!_finishInfo) _finishInfo = DefaultFinishInfo();
    return *_finishInfo;
}

void CommonLevel::Initialize() {
    if (_levelImplementation) _levelImplementation->Initialize();
    SetCurrentState(CommonLevelState::Initialized);
}

void CommonLevel::Dispose() {
    if (_levelImplementation) _levelImplementation->Dispose();
    OnLevelDisposed.Invoke();
}

void CommonLevel::StartLevel() {
    _levelStartTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
    SetCurrentState(CommonLevelState::Started);
}

void CommonLevel::FinishLevel(bool isWin) {
    if (_currentState == CommonLevelState::Finished) return;
    CommonLevelFinishInfo& info = FinishInfo();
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
    _lastCreateSucceeded = false;
    if (!_currentLocationsSettings) {
        engine::Log::Error("CommonLevelsManager has no level catalogue");
        return;
    }
    CommonLocationInfo* location = _currentLocationsSettings->CurrentLocation();
    if (!location) return; // the catalogue said what is wrong
    CreateLevel(location->CurrentLevel(), location);
}

void CommonLevelsManager::CreateLevel(CommonLevelInfo* levelInfo, CommonLocationInfo* location) {
    _lastCreateSucceeded = false;
    CommonLevel* levelTemplate = levelInfo ? levelInfo->LevelTemplate() : nullptr;
    if (!levelTemplate) {
        // Keep the level we have rather than leave the player with none.
        engine::Log::Error("Can't create the level " +
                           (levelInfo ? levelInfo->LevelTemplateAsset.Name() + " (" + levelInfo->LevelTemplateAsset.AssetGuid + ")"
                                      : std::string("(none)")) +
                           ": its template is missing or has no CommonLevel");
        return;
    }
    if (CommonLevel* old = CurrentLevel()) {
        old->Dispose();
        old->OnLevelFinished.RemoveListener(_finishToken);
        engine::Destroy(old->GetSceneObject());
        _currentLevel = nullptr;
    }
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
    if (!level) {
        engine::Log::Error("Can't create the level " + levelInfo->LevelTemplateAsset.Name());
        return;
    }
    _currentLevel = level;
    level->Initialize();
    _finishToken = level->OnLevelFinished.AddListener([this](const CommonLevelFinishInfo& info) { CurrentLevelOnOnLevelFinished(info); });

    StatisticsManager* stats = StatisticsManager::Instance();
    CommonLocationsSettings* catalogue = _currentLocationsSettings.get();
    CurrentLevelAnalyticsInfo a;
    a.LevelNumber = catalogue ? catalogue->LevelNumber(location, levelInfo) : 0;
    a.LevelName = Lower(BehaviourUtils::OriginalName(levelTemplate->GetSceneObject()));
    a.LevelCount = stats->StartedLevelsCount() + 1;
    a.LevelDiff = "default";
    int levels = catalogue ? catalogue->LevelsCount() : 0;
    a.LevelLoop = levels > 0 ? static_cast<int>(std::floor(static_cast<double>(stats->FullCompletedLevelsCount()) / levels)) + 1 : 1;
    a.LevelRandom = false;
    a.LevelType = Lower(level->LevelType());
    a.LevelGameMode = "default";
    _currentLevelAnalytics = a;
    _lastCreateSucceeded = true;
}

void CommonLevelsManager::SendLevelEvent(const char* name, const LevelEventData& data) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    analytics->SendEvent(name, data, AnalyticsType::All);
    analytics->ForceSendAllEvents();
}

void CommonLevelsManager::StartLevel() {
    CommonLevel* level = CurrentLevel();
    if (!level) {
        engine::Log::Error("StartLevel: there is no level");
        return;
    }
    StatisticsManager* stats = StatisticsManager::Instance();
    stats->SetStartedLevelsCount(stats->StartedLevelsCount() + 1);
    LevelEventData data = AnalyticsEvents::LevelStartParameters(_currentLevelAnalytics);
    EditStartEventData(data);
    SendLevelEvent(AnalyticsKeys::Levels::LevelStart, data);
    ++_started;
    level->StartLevel();
}

void CommonLevelsManager::InvokeFinishEvent(bool isWin) {
    CommonLevel* level = CurrentLevel();
    LevelEventData data = AnalyticsEvents::LevelFinishParameters(_currentLevelAnalytics, level ? level->Progress() : 1.0f,
                                                                 level ? level->PlayTime() : 0.0f, isWin);
    EditFinishEventData(data);
    SendLevelEvent(AnalyticsKeys::Levels::LevelFinish, data);
}

void CommonLevelsManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) {
    InvokeFinishEvent(info.IsWin);
    if (!info.IsWin) {
        ++_lost;
        return;
    }
    ++_won;
    StatisticsManager* stats = StatisticsManager::Instance();
    CommonLevel* level = CurrentLevel();
    if (_useAnotherCounterForBonusLevel && level && level->LevelType() == LevelTypes::Bonus)
        stats->SetCompletedBonusLevelsCount(stats->CompletedBonusLevelsCount() + 1);
    else
        stats->SetCompletedLevelsCount(stats->CompletedLevelsCount() + 1);
    stats->SetCurrentLocationLevelIndex(stats->CurrentLocationLevelIndex() + 1);
}

void LevelsManager::CreateLevel(CommonLevelInfo* levelInfo, CommonLocationInfo* location) {
    CommonLevelsManager::CreateLevel(levelInfo, location);
    if (_lastCreateSucceeded && LevelRewardsManager::HasInstance()) LevelRewardsManager::Instance()->ForgetLastPayment();
    if (_lastCreateSucceeded) GameStateManager::Instance()->SetGameState(GameState::Menu);
}

void LevelsManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) {
    CommonLevelsManager::CurrentLevelOnOnLevelFinished(info);
    // Paid before the win screen shows, so that it flies what was granted.
    if (info.IsWin) {
        CommonLevel* level = CurrentLevel();
        auto* duel = dynamic_cast<Level*>(level);
        const bool perfect = duel && duel->LevelFinishController() &&
                             duel->LevelFinishController()->FatalityGrade() == SuccessfulActionType::Perfect;
        LevelRewardsManager::Instance()->PayForWin(level ? level->LevelType() : LevelTypes::Default, perfect);
    }
    GameStateManager::Instance()->SetGameState(GameState::Finish);
    if (info.IsWin) ScreensManager::Instance()->ShowScreen<FinishWinScreen>();
    else ScreensManager::Instance()->ShowScreen<FinishLoseScreen>();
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
    std::string type = level ? level->TutorialType() : LevelTutorialTypes::None;
    for (auto& info : _levelTutorialInfos)
        if (info.Tutorial) info.Tutorial->SetActive(info.Type == type);
}
