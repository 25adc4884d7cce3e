#pragma once
// Keys of the events service sent by the game's input and the duel (compared
// as exact text).
struct EventKeys {
    static constexpr const char* GameDefaultInputDown = "GameDefaultInputDown";
    static constexpr const char* GameDefaultInputUp = "GameDefaultInputUp";
    /// A blow strong enough to knock a fighter out landed (no parameters).
    static constexpr const char* KnockOutHit = "KnockOutHit";
};
