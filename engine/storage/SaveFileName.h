#pragma once
// Save file names are plain names inside the store's directory, compared as
// raw UTF-8 bytes (no case folding, no Unicode normalisation): a Cyrillic
// "С" and a Latin "C" name two different files.
#include <string>
#include <string_view>

namespace engine {

class SaveFileName {
public:
    /// Longest accepted name in bytes, leaving room for the temporary and
    /// ".corrupt-N" names under the usual 255-byte file name limit.
    static constexpr size_t MaxLength = 200;

    /// False for an empty name, one holding '/', '\\', "..", a NUL byte or
    /// invalid UTF-8, ".", or one longer than MaxLength; `whyNot` then says which.
    static bool IsValid(std::string_view name, std::string* whyNot = nullptr);
};

} // namespace engine
