#include "core/utils/StringUtils.h"

#include <cstddef>

namespace {
bool Upper(char c) { return c >= 'A' && c <= 'Z'; }
bool Lower(char c) { return c >= 'a' && c <= 'z'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }
bool WordChar(char c) { return Upper(c) || Lower(c) || Digit(c) || c == '_'; }

// Length of the word starting at i, 0 if none starts there. Words are the
// matches of the pattern
//   [A-Z]{2,}(?=[A-Z][a-z]+[0-9]*|\b) | [A-Z]?[a-z]+[0-9]* | [A-Z] | [0-9]+
// tried in that order, written out by hand because std::regex gets the
// lookahead of the first alternative wrong.
size_t WordAt(std::string_view t, size_t i) {
    const size_t n = t.size();
    auto at = [&](size_t k) { return k < n ? t[k] : '\0'; };
    // An acronym: the whole capital run when a word boundary follows it, else
    // all but its last capital when that one starts a capitalised word.
    size_t run = 0;
    while (Upper(at(i + run))) ++run;
    if (run >= 2) {
        if (i + run == n || !WordChar(t[i + run])) return run;
        if (run >= 3 && Lower(at(i + run))) return run - 1;
    }
    // A word, capitalised or not, with trailing digits.
    size_t k = i;
    if (Upper(at(k)) && Lower(at(k + 1))) ++k;
    if (Lower(at(k))) {
        while (Lower(at(k))) ++k;
        while (Digit(at(k))) ++k;
        return k - i;
    }
    if (Upper(at(i))) return 1;
    k = i;
    while (Digit(at(k))) ++k;
    return k - i;
}
} // namespace

std::string StringUtils::ToSnakeCase(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size();) {
        const size_t length = WordAt(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        if (i != 0) result += '_';
        for (size_t k = i; k < i + length; ++k) result += Upper(text[k]) ? static_cast<char>(text[k] - 'A' + 'a') : text[k];
        i += length;
    }
    return result;
}
