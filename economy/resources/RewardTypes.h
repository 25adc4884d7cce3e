#pragma once

/// Kinds of reward, compared as exact text; they pick icons, texts and counters.
struct RewardTypes {
    static constexpr const char* CurrencyMain = "Main";
    static constexpr const char* Skin = "Skin";
    static constexpr const char* Key = "Key";
    static constexpr const char* Chest = "Chest";
};
