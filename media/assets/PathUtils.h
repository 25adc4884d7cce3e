#pragma once
#include <string>
#include <string_view>

class PathUtils {
public:
    static constexpr char CHAR_DOT = '.';
    /// The path cut before its extension; "" for a path without one.
    static std::string RemovePathExtension(std::string_view str);
};
