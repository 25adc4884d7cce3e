/*
 * Holds the UI texts as plain strings with English defaults, so an instance made without any asset
 * is already usable; GameContainer relies on this when no settings are assigned to it.
 */
#pragma once
// UI text formats, designer data ("Settings/TextsSettings"). {0} marks where
// a number or name goes.
#include "engine/data/Asset.h"

#include <string>

class TextsSettings : public engine::Asset {
    ENGINE_TYPE(TextsSettings, engine::Asset)
public:
    std::string PlayerDefaultName = "Player";
    std::string LevelFormat = "Level {0}";
    std::string BonusLevel = "Bonus Level";
    std::string BonusLevelFormat = "Bonus Level {0}";
    std::string DayFormat = "Day {0}";
    std::string CurrencyReward = "Reward {0}";
    // An amount of 50 put into this format reads "+50".
    std::string CurrencyAdditionalReward = "+{0}";
    std::string UnlockRandomFormat = "Unlock random for {0}";
    // The line break puts the inserted value on a second line.
    std::string GetMoneyForAd = "Get money\n{0}";
    std::string ChestRoomInfo = "Get in chest room";
    std::string Unlocked = "Unlocked";
    std::string Use = "Use";
    std::string Used = "Used";
    std::string Play = "Play";

    static void Reflect(engine::Reflector<TextsSettings>& r);
};
