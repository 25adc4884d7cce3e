#pragma once
// A text file of the designer data (tables, documents), loaded whole.
// Fields of this type take a path relative to the data folder
// ("Localization/English.tsv").
#include "engine/data/Asset.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextAsset final : public Asset {
    ENGINE_TYPE(TextAsset, Asset)
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    const std::string& Text() const { return _text; }

    /// Loads the file at a data-relative path; nullptr with an error when it can't be read.
    static std::shared_ptr<TextAsset> Load(std::string_view dataRelativePath);

private:
    std::string _text;
};

} // namespace engine
