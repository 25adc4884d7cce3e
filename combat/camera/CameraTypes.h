#pragma once
// Names of the camera modes. Game states and levels switch the rig by these
// names; a mode is found by exact (case-sensitive) text.
struct CameraTypes {
    static constexpr const char* Empty = "";
    static constexpr const char* DefaultCamera = "Default";
    static constexpr const char* Menu = "Menu";
    static constexpr const char* Game = "Game";
    static constexpr const char* Finish = "Finish";
};
