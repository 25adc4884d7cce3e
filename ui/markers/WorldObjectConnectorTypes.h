#pragma once

/// Names of the target lists a level publishes, compared as exact text.
struct WorldObjectConnectorTypes {
    static constexpr const char* Default = "Default";
};
