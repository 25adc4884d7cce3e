#pragma once

/// Kinds of level finish, the finish type name of CommonLevelFinishInfo.
struct FinishTypes {
    static constexpr const char* Default = "Default";
};
