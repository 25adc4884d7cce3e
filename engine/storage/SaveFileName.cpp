#include "engine/storage/SaveFileName.h"

#include <cstdint>

namespace engine {
namespace {
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = s[i];
        int extra;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = s[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        static const uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}
} // namespace

bool SaveFileName::IsValid(std::string_view name, std::string* whyNot) {
    const char* problem = nullptr;
    if (name.empty())
        problem = "the name is empty";
    else if (name.find('\0') != std::string_view::npos)
        problem = "the name holds a NUL byte";
    else if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        problem = "the name holds a path separator";
    else if (name.find("..") != std::string_view::npos || name == ".")
        problem = "the name holds a relative path part";
    else if (name.size() > MaxLength)
        problem = "the name is longer than 200 bytes";
    else if (!IsValidUtf8(name))
        problem = "the name is not valid UTF-8";
    if (problem && whyNot) *whyNot = problem;
    return problem == nullptr;
}

} // namespace engine
