#pragma once
// Line-based tables on any bytes: localization tables (split into keys and
// texts, every text unescaped and put in upper and lower case) and the guid
// map, in both its forms (every entry kept has a whole guid).
#include "media/assets/GuidMapper.h"
#include "media/localization/LocalizationManager.h"

#include <cstdlib>

namespace fuzz {

inline void LocalizationTable(const uint8_t* data, size_t size) {
    using MonetizationFramework::Localization::LocalizationManager;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& [key, value] : LocalizationManager::GetLocalizationDictionary(text)) {
        const std::string unescaped = LocalizationManager::Unescape(value);
        (void)LocalizationManager::ToUpper(unescaped);
        (void)LocalizationManager::ToLower(unescaped);
    }
}

inline void GuidMap(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& [guid, path] : GuidMapper::ParseText(text, "fuzz"))
        if (guid.size() != size_t(GuidMapper::GuidLength) || path.empty()) std::abort();
    // A content folder's map: the same text read as its JSON form.
    for (const auto& [guid, path] : GuidMapper::ParseJsonText(text, "fuzz"))
        if (guid.size() != size_t(GuidMapper::GuidLength)) std::abort();
}

} // namespace fuzz
