#pragma once
// The stored guid of an asset under data/Resources, for tests that link assets by guid.
#include "media/assets/GuidMapper.h"

#include <gtest/gtest.h>

#include <string>

inline std::string GuidOf(const std::string& resourcePath) {
    GuidMapper::Parse();
    for (const auto& [guid, path] : GuidMapper::GuidMap())
        if (path == "data/Resources/" + resourcePath) return guid;
    ADD_FAILURE() << "no guid for " << resourcePath;
    return "";
}
