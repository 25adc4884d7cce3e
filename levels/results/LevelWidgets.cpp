/*
 * Fills two small level widgets each time their screen shows them: badges chosen by the current
 * level's type, and a numbered label. Both read shared managers inside Show and keep no copy of
 * the level or count, so a change made while the screen is up appears only at the next Show.
 */
#include "levels/results/LevelInfoUiController.h"
#include "levels/results/UiLevelNumber.h"

#include "core/bootstrap/GameContainer.h"
#include "core/save/StatisticsManager.h"
#include "levels/lifecycle/CommonLevelsManager.h"

#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(LevelInfoUiController)
ENGINE_REGISTER(UiLevelNumber)

// ---------------------------------------------------------------- LevelInfoUiController

void LevelInfoUiController::Info::Reflect(engine::Reflector<Info>& r) {
    r.Field("LevelType", &Info::LevelType).Field("Switcher", &Info::Switcher);
}

void LevelInfoUiController::Reflect(engine::Reflector<LevelInfoUiController>& r) {
    r.Field("_infos", &LevelInfoUiController::_infos);
}

void LevelInfoUiController::Show() {
    CommonLevel* level = CommonLevelsManager::Instance()->CurrentLevel();
    const std::string type = level ? level->LevelType() : std::string();
    // With no current level the type is empty and every entry is switched off, even one whose own
    // LevelType is empty.
    for (Info& info : _infos) info.Switcher.SwitchActivity(!type.empty() && info.LevelType == type);
}

// ---------------------------------------------------------------- UiLevelNumber

void UiLevelNumber::Reflect(engine::Reflector<UiLevelNumber>& r) {
    r.Field("_levelText", &UiLevelNumber::_levelText)
        .Field("_offset", &UiLevelNumber::_offset)
        .Field("_shouldUseCustomFormat", &UiLevelNumber::_shouldUseCustomFormat)
        .Field("_customFormat", &UiLevelNumber::_customFormat);
}

int UiLevelNumber::Index() const { return StatisticsManager::Instance()->CompletedLevelsCount(); }

std::string UiLevelNumber::Format(const std::string& format, int value) {
    static const std::string placeholder = "{0}";
    const std::string number = std::to_string(value);
    std::string out;
    size_t from = 0;
    // The search runs over the format, not the output, so inserted digits are never scanned again.
    // For "Level {0}" and 7, the match at 6 appends "Level " and "7", then from becomes 9 and the
    // remaining tail is empty.
    for (size_t at; (at = format.find(placeholder, from)) != std::string::npos; from = at + placeholder.size())
        out.append(format, from, at - from).append(number);
    out.append(format, from, std::string::npos);
    return out;
}

std::string UiLevelNumber::Label() const {
    const std::string& format =
        _shouldUseCustomFormat ? _customFormat : GameContainer::Instance()->GetTextsSettings().LevelFormat;
    // With 4 completed levels and an offset of 1 the label carries 5.
    return Format(format, Index() + _offset);
}

void UiLevelNumber::Show() {
    // The Text found on this object is kept in the field, so later shows skip the search.
    if (!engine::Object::IsAlive(_levelText)) _levelText = GetComponent<engine::Text>();
    if (!_levelText) {
        engine::Log::Error("UiLevelNumber on " + GetName() + ": the field _levelText is not set and the object has no Text");
        return;
    }
    _levelText->SetText(Label());
}
