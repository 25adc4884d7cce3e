/*
 * Binds each UI text to the key under which reflection knows it. The keys are spelled like the
 * members, but they are separate strings: renaming a member does not rename its key, and changing
 * a key cuts the link to data saved under the old one. A new text needs an entry here too.
 */
#include "core/bootstrap/TextsSettings.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(TextsSettings)

void TextsSettings::Reflect(engine::Reflector<TextsSettings>& r) {
    r.Field("PlayerDefaultName", &TextsSettings::PlayerDefaultName)
        .Field("LevelFormat", &TextsSettings::LevelFormat)
        .Field("BonusLevel", &TextsSettings::BonusLevel)
        .Field("BonusLevelFormat", &TextsSettings::BonusLevelFormat)
        .Field("DayFormat", &TextsSettings::DayFormat)
        .Field("CurrencyReward", &TextsSettings::CurrencyReward)
        .Field("CurrencyAdditionalReward", &TextsSettings::CurrencyAdditionalReward)
        .Field("UnlockRandomFormat", &TextsSettings::UnlockRandomFormat)
        .Field("GetMoneyForAd", &TextsSettings::GetMoneyForAd)
        .Field("ChestRoomInfo", &TextsSettings::ChestRoomInfo)
        .Field("Unlocked", &TextsSettings::Unlocked)
        .Field("Use", &TextsSettings::Use)
        .Field("Used", &TextsSettings::Used)
        .Field("Play", &TextsSettings::Play);
}
