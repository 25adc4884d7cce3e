/*
 * Holds the per-language tables as plain data and names the letter case a lookup can ask for.
 */
#pragma once
#include "engine/core/TypeInfo.h"
#include "engine/data/TextAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace MonetizationFramework::Localization {

/// One language's table: a tab-separated key/text file.
struct LocalizationData {
    /// A system language name ("English", "Russian", ...).
    std::string language;
    // When the chosen entry has null here, loading leaves the table empty.
    std::shared_ptr<engine::TextAsset> commonAsset;

    const std::string& Language() const { return language; }
    const std::shared_ptr<engine::TextAsset>& CommonAsset() const { return commonAsset; }
    static void Reflect(engine::Reflector<LocalizationData>& r);
};

struct LocalizationDataContainer {
    // Order matters for duplicates: the first entry of a language is used.
    std::vector<LocalizationData> localizations;
    static void Reflect(engine::Reflector<LocalizationDataContainer>& r);
};

// Applied after escapes are resolved.
enum class CaseType { Original = 0, Upper = 1, Lower = 2 };

} // namespace MonetizationFramework::Localization
