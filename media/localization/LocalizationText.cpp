// The text side of localization: splitting a table into keys and texts,
// escapes and letter case. Kept apart from the component so that the table
// reader can be exercised on its own.
#include "media/localization/LocalizationManager.h"

namespace MonetizationFramework::Localization {

// Cuts at \n and at \r and drops empty pieces, so \r\n counts as one break and blank lines vanish.
// For example, "a\r\n\r\nb" gives "a" and "b".
std::vector<std::string> LocalizationManager::SplitToLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            if (!current.empty()) lines.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next line
            // is gathered.
            current.clear();
        } else {
            current += c;
        }
    }
    // The last line needs no line break after it.
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

// Builds the table from lines with exactly one tab. When a key repeats, the later line wins.
std::map<std::string, std::string> LocalizationManager::SplitLines(const std::vector<std::string>& lines) {
    std::map<std::string, std::string> table;
    for (const std::string& line : lines) {
        auto tab = line.find('\t');
        // Lines with no tab or with two are skipped, so a tab inside a text has to be written as
        // \t. "k" and a tab with nothing after it is kept and maps to an empty text.
        if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos) continue;
        table[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return table;
}

std::map<std::string, std::string> LocalizationManager::SplitTsvToDictionary(std::string_view text) {
    return SplitLines(SplitToLines(text));
}

// The texts come back still escaped; GetString resolves the escapes at each lookup.
std::map<std::string, std::string> LocalizationManager::GetLocalizationDictionary(std::string_view text) {
    return SplitTsvToDictionary(text);
}

namespace {
// Writes one code point as one to four UTF-8 bytes, six bits in each byte after the first. 0x436
// gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x36 = 0xB6.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Turns UTF-8 into code points, the reverse of AppendUtf8, so that letter case works on whole
// characters rather than bytes.
std::vector<uint32_t> Decode(std::string_view s) {
    std::vector<uint32_t> cps;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the length: 110 means two bytes, 1110 three, 11110
        // four. A byte that fits none of these is taken alone.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the text is read byte by byte, which keeps the inner
        // loop within bounds.
        if (i + len > s.size()) len = 1;
        // The shift leaves the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. D0 B6 gives 0x10, then 0x10 << 6 | 0x36 = 0x436.
        uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        cps.push_back(cp);
        i += len;
    }
    return cps;
}

// Maps one code point to one code point, so the character count stays the same; whatever no range
// covers is returned unchanged.
uint32_t Upper(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // 0xF7 is the division sign, which sits among the letters but has no case.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;           // Latin-1
    if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131 && c != 0x138) return c - 1; // Latin Extended-A pairs
    // 0x3C2 is the final sigma; 32 below it there is no letter, so it stays.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;            // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 32;                          // Cyrillic
    // These letters lie 80 from their capitals, not 32: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}
uint32_t Lower(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // 0xD7 is the multiplication sign; adding 32 would turn it into the division sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x100 && c <= 0x17F && !(c & 1) && c != 0x130 && c != 0x138) return c + 1;
    if (c >= 0x391 && c <= 0x3A9) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}
} // namespace

std::string LocalizationManager::ToUpper(std::string_view s) {
    std::string out;
    for (uint32_t c : Decode(s)) AppendUtf8(out, Upper(c));
    return out;
}
std::string LocalizationManager::ToLower(std::string_view s) {
    std::string out;
    for (uint32_t c : Decode(s)) AppendUtf8(out, Lower(c));
    return out;
}

// Works in a single pass and never rescans its output, so an escaped backslash followed by n stays
// a backslash and an n.
std::string LocalizationManager::Unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied as it is.
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        char e = s[++i];
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case 'e': out += '\x1b'; break;
            case 'u': {
                uint32_t cp = 0;
                // Here i stands on the u, so all four digits must lie at i + 1 to i + 4.
                bool ok = i + 4 < s.size();
                for (int k = 1; k <= 4 && ok; ++k) {
                    char h = s[i + k];
                    int v = h >= '0' && h <= '9'   ? h - '0'
                            : h >= 'a' && h <= 'f' ? h - 'a' + 10
                            : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                   : -1;
                    ok = v >= 0;
                    cp = cp * 16 + static_cast<uint32_t>(v < 0 ? 0 : v);
                }
                if (ok) {
                    AppendUtf8(out, cp);
                    // Leaves i on the last digit; the loop's own step moves past it.
                    i += 4;
                } else {
                    // Puts the two characters back; whatever follows them is then copied as
                    // ordinary text.
                    out += "\\u";
                }
                break;
            }
            default: out += e; break; // \\ \" \' and any other character stand for themselves
        }
    }
    return out;
}

} // namespace MonetizationFramework::Localization
