#pragma once
// Texts by key in the device's language, English when that language has no
// table; a key without a text is returned as it is.
#include "media/localization/LocalizationData.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace MonetizationFramework::Localization {

class LocalizationManager : public engine::Component {
    ENGINE_TYPE(LocalizationManager, engine::Component)
public:
    /// The first instance that started.
    static LocalizationManager* I();

    /// Fired after a table is loaded.
    engine::Signal<> LocalizationUpdated;

    void Awake() override;
    void OnDestroy() override;

    std::string GetString(const std::string& localizationKey, CaseType caseType = CaseType::Original) const;
    const std::string& CurrentLanguage() const { return _currentLanguage; }

    static std::map<std::string, std::string> GetLocalizationDictionary(std::string_view text);
    static std::map<std::string, std::string> SplitTsvToDictionary(std::string_view text);
    static std::vector<std::string> SplitToLines(std::string_view text);
    static std::map<std::string, std::string> SplitLines(const std::vector<std::string>& lines);
    /// Resolves backslash sequences (\n, \t, \\, \", \uXXXX, ...).
    static std::string Unescape(std::string_view text);
    static std::string ToUpper(std::string_view utf8);
    static std::string ToLower(std::string_view utf8);

    /// Loads the table of the device's language (or English) and fires LocalizationUpdated.
    void LoadTable();

    LocalizationDataContainer dataContainer;
    static void Reflect(engine::Reflector<LocalizationManager>& r);

private:
    const LocalizationData* ChooseData() const;

    std::string _currentLanguage;
    std::map<std::string, std::string> _commonLocalization;
};

} // namespace MonetizationFramework::Localization
