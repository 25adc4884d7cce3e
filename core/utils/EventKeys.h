#pragma once
// Keys of the events service sent by the game's input (compared as exact text).
struct EventKeys {
    static constexpr const char* GameDefaultInputDown = "GameDefaultInputDown";
    static constexpr const char* GameDefaultInputUp = "GameDefaultInputUp";
};
