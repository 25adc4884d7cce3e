#pragma once
// A skins family's stored state: the four keys it keeps.
#include "meta/skins/SkinProgressInfo.h"

#include <map>
#include <string>
#include <vector>

struct SkinsSaveData {
    /// Progress per skin id, one entry per way of getting it.
    std::map<std::string, std::vector<SkinProgressInfo>> ProgressSkins;
    /// Owned skin ids, in the order they were got.
    std::vector<std::string> PurchasedSkins;
    /// The worn skin's id ("" before the first start).
    std::string UsedSkin;
    /// The skin being earned by percent progress ("" when none).
    std::string LastProgressSkin;
};
