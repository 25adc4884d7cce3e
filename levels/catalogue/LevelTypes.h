#pragma once

/// Kinds of level a template declares.
struct LevelTypes {
    static constexpr const char* Default = "Default";
    static constexpr const char* Bonus = "Bonus";
    static constexpr const char* Boss = "Boss";
};

/// The tutorial hint a level shows.
struct LevelTutorialTypes {
    static constexpr const char* None = "None";
    static constexpr const char* Default = "Default";
    static constexpr const char* EightInput = "EightInput";
    static constexpr const char* TapInput = "TapInput";
};
