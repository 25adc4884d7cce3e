#pragma once
// The level catalogue: tutorial locations played once, then the main
// locations in order, again and again. The player's place in it is two
// stored counters (location index, level index within the location).
#include "levels/catalogue/CommonLocationInfo.h"

#include "engine/data/Asset.h"

#include <optional>
#include <string>
#include <vector>

class CommonLocationsSettings : public engine::Asset {
    ENGINE_TYPE(CommonLocationsSettings, engine::Asset)
public:
    std::vector<CommonLocationInfo> _tutorialLocationInfos;
    std::vector<CommonLocationInfo> _locationInfos;

    /// The location the player is in; moves the counters past finished or empty locations.
    CommonLocationInfo* CurrentLocation();
    CommonLocationInfo* NextLocation();
    bool IsTutorialSequence() const;
    int LevelsCount();
    /// 1-based position of `level` in one pass of the catalogue.
    int LevelNumber(const CommonLocationInfo* location, const CommonLevelInfo* level);
    CommonLevelInfo* LevelInfoByName(const std::string& levelName, CommonLocationInfo** location);
    CommonLocationInfo* LocationByIndex(int index);
    /// `index` + 1; at INT_MAX the index of the same place in the main cycle (logged).
    int NextLocationIndex(int index) const;
    bool IsTutorialIndex(int index) const { return index < static_cast<int>(_tutorialLocationInfos.size()); }
    virtual void Refresh();
    void ForceRefresh();

    /// Empty when the catalogue can be played; else what is wrong (no main
    /// location, or no main location with a level).
    std::string Validate() const;
    /// Where `level` is among the fields: "_locationInfos[1].LevelInfos[0].LevelTemplateAsset".
    std::string FieldPathOf(const CommonLevelInfo* level) const;
    /// The catalogue's name and file, for messages.
    std::string Describe() const;

    static void Reflect(engine::Reflector<CommonLocationsSettings>& r);

private:
    std::optional<int> _levelsCount;
};
