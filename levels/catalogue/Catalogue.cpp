/*
 * Finds the level to play from two stored counters, a location index and a level index inside that
 * location. CurrentLocation() reads both from StatisticsManager, walks past finished or empty
 * locations with LocationByIndex() and NextLocationIndex(), and saves the new place if it moved.
 * The location then picks its level, and CommonLevelInfo loads that level's template on demand.
 * Ask for CurrentLocation() before CurrentLevel(), which wraps a level index past the end instead
 * of moving on. Returned locations and level infos point into the catalogue's own vectors, so they
 * hold only while those are not resized.
 */
#include "levels/catalogue/CommonLocationsSettings.h"
#include "levels/lifecycle/CommonLevel.h"

#include "core/save/StatisticsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"

#include "engine/data/Resources.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

ENGINE_REGISTER(CommonLocationsSettings)

void CommonLevelInfo::Reflect(engine::Reflector<CommonLevelInfo>& r) {
    r.Field("Type", &CommonLevelInfo::Type).Field("LevelTemplateAsset", &CommonLevelInfo::LevelTemplateAsset);
}

void CommonLocationInfo::Reflect(engine::Reflector<CommonLocationInfo>& r) {
    r.Field("LocationName", &CommonLocationInfo::LocationName)
        .Field("LocationSprite", &CommonLocationInfo::LocationSprite)
        .Field("EnvironmentColor", &CommonLocationInfo::EnvironmentColor)
        .Field("SkyboxMaterial", &CommonLocationInfo::SkyboxMaterial)
        .Field("FogConfiguration", &CommonLocationInfo::FogConfiguration)
        .Field("LevelInfos", &CommonLocationInfo::LevelInfos)
        .Field("CameraColor", &CommonLocationInfo::CameraColor);
}

void CommonLocationsSettings::Reflect(engine::Reflector<CommonLocationsSettings>& r) {
    r.Field("_tutorialLocationInfos", &CommonLocationsSettings::_tutorialLocationInfos)
        .Field("_locationInfos", &CommonLocationsSettings::_locationInfos);
}

// ---------------------------------------------------------------- CommonLevelInfo

CommonLevel* CommonLevelInfo::LevelTemplate() {
    // While the cached instance lives, the asset is not touched again.
    if (CommonLevel* cached = _levelTemplate.Get()) return cached;
    auto asset = LevelTemplateAsset.GetAsset();
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    if (!tmpl) return nullptr;
    // A template is data, not an object: keep one inactive instance to read the level's fields from.
    if (engine::Object::IsAlive(_templateHolder)) engine::Destroy(_templateHolder);
    _templateHolder = engine::SceneObject::Create("LevelTemplates");
    // The holder is switched off before the template is instantiated, so the copy is never placed
    // under an active parent.
    _templateHolder->SetActive(false);
    engine::DontDestroyOnLoad(_templateHolder);
    engine::SceneObject* o = engine::Instantiate(*tmpl, _templateHolder->GetTransform());
    if (!o) return nullptr;
    o->SetName(tmpl->GetName());
    CommonLevel* level = o->GetComponent<CommonLevel>();
    // When the copy has no CommonLevel the cache stays null, and the next call replaces the holder
    // and tries again.
    _levelTemplate = level;
    return level;
}

// Destroys the instance before letting go of the asset it was made from. With the cache cleared,
// the next LevelTemplate() call loads everything afresh.
void CommonLevelInfo::Dispose() {
    if (engine::Object::IsAlive(_templateHolder)) engine::Destroy(_templateHolder);
    _templateHolder = nullptr;
    _levelTemplate = nullptr;
    LevelTemplateAsset.Dispose();
}

// An empty link leaves Type as it is. The guid is remembered even when no template could be
// loaded, so after a failure only a changed link or a forced refresh tries again.
void CommonLevelInfo::Refresh(bool isForce) {
    if (LevelTemplateAsset.AssetGuid.empty()) return;
    if (LevelTemplateAsset.AssetGuid != _lastGuid || isForce)
        if (CommonLevel* level = LevelTemplate()) Type = level->LevelType();
    _lastGuid = LevelTemplateAsset.AssetGuid;
}

// ---------------------------------------------------------------- CommonLocationInfo

CommonLevelInfo* CommonLocationInfo::LevelByIndex(int index) {
    if (LevelInfos.empty()) return nullptr;
    // Widened to 64 bits before taking the absolute value, because INT_MIN has no positive
    // counterpart in an int. With three levels, index 5 gives entry 2 and index -4 gives entry 1.
    return &LevelInfos[static_cast<size_t>(std::llabs(int64_t(index)) % int64_t(LevelInfos.size()))];
}

CommonLevelInfo* CommonLocationInfo::CurrentLevel() {
    return LevelByIndex(StatisticsManager::Instance()->CurrentLocationLevelIndex());
}

CommonLevel* CommonLocationInfo::CurrentLevelTemplate() {
    CommonLevelInfo* level = CurrentLevel();
    return level ? level->LevelTemplate() : nullptr;
}

void CommonLocationInfo::Refresh(bool isForce) {
    for (auto& level : LevelInfos) level.Refresh(isForce);
}

// ---------------------------------------------------------------- CommonLocationsSettings

std::string CommonLocationsSettings::Validate() const {
    // Tutorials do not count here: they are passed once, while the main locations have to supply
    // levels for as long as the index grows.
    if (_locationInfos.empty()) return "the catalogue has no main location";
    for (const auto& l : _locationInfos)
        if (!l.LevelInfos.empty()) return {};
    return "no main location of the catalogue has a level";
}

// Indexes below the number of tutorials pick a tutorial; the rest cycle through the main
// locations. With two tutorials and three main locations, index 1 is the second tutorial and index
// 7 is (7 - 2) % 3 = 2, the third main location. A negative index, or one past the tutorials when
// there are no main locations, gives nullptr.
CommonLocationInfo* CommonLocationsSettings::LocationByIndex(int index) {
    int tutorials = static_cast<int>(_tutorialLocationInfos.size());
    if (index < tutorials) return index >= 0 ? &_tutorialLocationInfos[static_cast<size_t>(index)] : nullptr;
    if (_locationInfos.empty()) return nullptr;
    return &_locationInfos[static_cast<size_t>((int64_t(index) - tutorials) % int64_t(_locationInfos.size()))];
}

int CommonLocationsSettings::NextLocationIndex(int index) const {
    if (index < INT_MAX) return index + 1;
    // The index grows for ever while the main locations repeat; at the top of
    // the range go on from the same place in the cycle, counted from its start.
    int64_t tutorials = static_cast<int64_t>(_tutorialLocationInfos.size());
    // At least 1, so the modulo below is defined for a catalogue without main locations.
    int64_t mains = std::max<int64_t>(1, static_cast<int64_t>(_locationInfos.size()));
    // With two tutorials and three main locations, INT_MAX stands on main entry 2147483645 % 3 =
    // 2, the last one. The next is 2147483646 % 3 = 0, so the result is 2 + 0 = 2, the index of
    // the first main location.
    int next = static_cast<int>(tutorials + (int64_t(index) + 1 - tutorials) % mains);
    engine::Log::Warning("Level catalogue " + Describe() + ": \"" + StatisticsManager::CurrentLocationIndexKey +
                         "\" is at its largest value; going on at the same place in the cycle, index " +
                         std::to_string(next));
    return next;
}

CommonLocationInfo* CommonLocationsSettings::CurrentLocation() {
    // Without a playable main location the loop below would never end.
    if (std::string problem = Validate(); !problem.empty()) {
        engine::Log::Error("Level catalogue " + Describe() + ": " + problem);
        return nullptr;
    }
    StatisticsManager* stats = StatisticsManager::Instance();
    // The stored values are kept apart from the working copies so that the walk can tell at the
    // end whether it moved.
    const int storedIndex = stats->CurrentLocationIndex();
    const int storedLevel = stats->CurrentLocationLevelIndex();
    int index = storedIndex, level = storedLevel;
    if (index < 0) {
        engine::Log::Warning("Level catalogue " + Describe() + ": \"" + StatisticsManager::CurrentLocationIndexKey + "\" is " +
                             std::to_string(index) + "; starting from the first location");
        index = 0;
        level = 0;
    }
    // A finished location, then at most every other location once (empty ones
    // are skipped): the walk never depends on how large the stored index is.
    const size_t steps = _tutorialLocationInfos.size() + _locationInfos.size() + 1;
    for (size_t step = 0; step <= steps; ++step) {
        CommonLocationInfo* location = LocationByIndex(index);
        if (location && level < static_cast<int>(location->LevelInfos.size())) {
            // Level index and location index move together, in one save.
            if (index != storedIndex || level != storedLevel) stats->MoveToLocation(index);
            return location;
        }
        // A location entered by walking starts at its first level. With three levels in location
        // 1, a stored place of location 1, level 3 becomes location 2, level 0.
        level = 0;
        index = NextLocationIndex(index);
    }
    engine::Log::Error("Level catalogue " + Describe() + ": no location with levels was found");
    return nullptr;
}

// Compares addresses, so `level` must point into this catalogue; a copy with equal fields is not
// found and gets the bare field name.
std::string CommonLocationsSettings::FieldPathOf(const CommonLevelInfo* level) const {
    for (const auto* list : {&_tutorialLocationInfos, &_locationInfos})
        for (size_t l = 0; l < list->size(); ++l)
            for (size_t i = 0; i < (*list)[l].LevelInfos.size(); ++i)
                if (&(*list)[l].LevelInfos[i] == level)
                    return std::string(list == &_locationInfos ? "_locationInfos[" : "_tutorialLocationInfos[") + std::to_string(l) +
                           "].LevelInfos[" + std::to_string(i) + "].LevelTemplateAsset";
    return "LevelTemplateAsset";
}

std::string CommonLocationsSettings::Describe() const {
    if (GetResourcePath().empty()) return GetName();
    auto file = engine::Resources::FilePath(GetResourcePath());
    return GetName() + " (" + (file ? *file : GetResourcePath()) + ")";
}

// A plain lookup: it leaves the counters alone and, unlike CurrentLocation(), may return a
// location without levels.
CommonLocationInfo* CommonLocationsSettings::NextLocation() {
    return LocationByIndex(StatisticsManager::Instance()->CurrentLocationIndex() + 1);
}

bool CommonLocationsSettings::IsTutorialSequence() const {
    return IsTutorialIndex(StatisticsManager::Instance()->CurrentLocationIndex());
}

// Counted on the first call and kept; later changes to the lists do not alter the result.
int CommonLocationsSettings::LevelsCount() {
    if (!_levelsCount) {
        int count = 0;
        for (const auto& l : _tutorialLocationInfos) count += static_cast<int>(l.LevelInfos.size());
        for (const auto& l : _locationInfos) count += static_cast<int>(l.LevelInfos.size());
        _levelsCount = count;
    }
    return *_levelsCount;
}

// Both arguments are matched by address. With tutorials of 1 and 2 levels and main locations of 4
// and 3, the second level of the second main location is 3 + 4 + 1 + 1 = 9. A pair that does not
// belong together gets one more than the total, here 11.
int CommonLocationsSettings::LevelNumber(const CommonLocationInfo* location, const CommonLevelInfo* level) {
    auto indexIn = [level](const CommonLocationInfo& l) {
        for (size_t i = 0; i < l.LevelInfos.size(); ++i)
            if (&l.LevelInfos[i] == level) return static_cast<int>(i);
        return -1;
    };
    int tutorialSum = 0;
    for (const auto& l : _tutorialLocationInfos) {
        if (&l == location)
            if (int i = indexIn(l); i >= 0) return tutorialSum + i + 1;
        tutorialSum += static_cast<int>(l.LevelInfos.size());
    }
    int mainSum = 0;
    for (const auto& l : _locationInfos) {
        if (&l == location)
            if (int i = indexIn(l); i >= 0) return tutorialSum + mainSum + i + 1;
        mainSum += static_cast<int>(l.LevelInfos.size());
    }
    return LevelsCount() + 1;
}

// Searches the main locations only, and the first match wins. `location` may be null; otherwise it
// is set to nullptr when nothing matches.
CommonLevelInfo* CommonLocationsSettings::LevelInfoByName(const std::string& levelName, CommonLocationInfo** location) {
    for (auto& l : _locationInfos)
        for (auto& level : l.LevelInfos)
            if (level.LevelTemplateAsset.Name() == levelName) {
                if (location) *location = &l;
                return &level;
            }
    if (location) *location = nullptr;
    return nullptr;
}

void CommonLocationsSettings::Refresh() {
    for (auto& l : _tutorialLocationInfos) l.Refresh(false);
    for (auto& l : _locationInfos) l.Refresh(false);
}

void CommonLocationsSettings::ForceRefresh() {
    for (auto& l : _tutorialLocationInfos) l.Refresh(true);
    for (auto& l : _locationInfos) l.Refresh(true);
}
