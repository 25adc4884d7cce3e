/*
 * Edits one number inside JSON text without rewriting the rest. SetJsonNumber splits the path into
 * steps, has the text checked by a real parser, then walks it by byte offset: Find and Elements
 * locate the next value and SkipValue finds where it ends. The scanner does no checking of its
 * own, so it must run only after the parse has succeeded. The text is changed as the last act,
 * once no error can follow, and SetJsonNumberInFile adds the reading and the replacing of the
 * file.
 */
#include "lab/JsonNumberEdit.h"

#include "engine/json/JsonText.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

namespace {

/// One step of a path: a key, then optionally an array element by index or by a member's value.
struct Step {
    std::string Key;
    // Set when the step has brackets; the walk then goes on from the chosen element instead of
    // from the member's value.
    bool Pick = false;
    std::string Field, Value; // [Field=Value]
    long Index = -1;          // [Index]
};

bool ParsePath(const std::string& path, std::vector<Step>& steps, std::string& error) {
    size_t at = 0;
    // The end itself is allowed so that a trailing dot, as in "a.", yields one more, empty segment
    // and is refused.
    while (at <= path.size()) {
        size_t dot = path.find('.', at);
        size_t open = path.find('[', at);
        // A bracket before the next dot belongs to this segment, and a dot inside it is no
        // separator: in a[name=x.y].b the segment runs up to the dot after the ']'.
        if (open != std::string::npos && (dot == std::string::npos || open < dot)) {
            size_t close = path.find(']', open);
            if (close == std::string::npos) {
                error = path + ": a '[' without its ']'";
                return false;
            }
            if (close + 1 == path.size()) {
                dot = std::string::npos;
            } else if (path[close + 1] == '.') {
                dot = close + 1;
            } else {
                error = path + ": '.' expected after ']'";
                return false;
            }
        }
        std::string segment = path.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        Step s;
        size_t bracket = segment.find('[');
        s.Key = segment.substr(0, bracket);
        if (bracket != std::string::npos) {
            std::string inside = segment.substr(bracket + 1, segment.size() - bracket - 2);
            size_t eq = inside.find('=');
            s.Pick = true;
            if (eq == std::string::npos) {
                char* end = nullptr;
                s.Index = std::strtol(inside.c_str(), &end, 10);
                // Leftover characters, as in [2x], are refused, and so are negative numbers, since
                // an Index below zero means the pick is by field.
                if (inside.empty() || *end || s.Index < 0) {
                    error = path + ": [" + inside + "] is neither an index nor field=value";
                    return false;
                }
            } else {
                s.Field = inside.substr(0, eq);
                s.Value = inside.substr(eq + 1);
            }
        }
        if (s.Key.empty()) {
            error = path + ": an empty key";
            return false;
        }
        steps.push_back(s);
        if (dot == std::string::npos) break;
        at = dot + 1;
    }
    return !steps.empty();
}

// The scanner below walks text already checked to be JSON.

size_t SkipSpace(const std::string& t, size_t p) {
    while (p < t.size() && (t[p] == ' ' || t[p] == '\t' || t[p] == '\n' || t[p] == '\r')) ++p;
    return p;
}

// Takes the offset of the opening quote and returns the one just past the closing quote. A
// backslash also skips the character after it, so an escaped quote does not end the string.
size_t SkipString(const std::string& t, size_t p) {
    for (++p; p < t.size() && t[p] != '"'; ++p)
        if (t[p] == '\\') ++p;
    return p + 1;
}

size_t SkipValue(const std::string& t, size_t p) {
    if (t[p] == '"') return SkipString(t, p);
    if (t[p] == '{' || t[p] == '[') {
        // One depth serves both bracket kinds, which is enough because valid text nests them
        // properly. Strings are skipped whole, so a brace inside one does not count; the minus one
        // below makes up for the loop's own step.
        int depth = 0;
        for (; p < t.size(); ++p) {
            char c = t[p];
            if (c == '"') {
                p = SkipString(t, p) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0) return p + 1;
            }
        }
        return p;
    }
    while (p < t.size() && t[p] != ',' && t[p] != ']' && t[p] != '}' && t[p] != ' ' && t[p] != '\t' && t[p] != '\n' &&
           t[p] != '\r')
        ++p;
    return p;
}

// Byte offsets into the scanned text, from the key's opening quote to one past the value's end;
// they go stale once the text is changed.
struct Member {
    size_t KeyBegin;
    std::string Key;
    size_t ValueBegin, ValueEnd;
};

// Decoded by the JSON library, so a key written with escapes compares equal to its plain form. A
// value that is not a string gives an empty one.
std::string StringAt(const std::string& t, size_t begin, size_t end) {
    auto j = nlohmann::json::parse(t.substr(begin, end - begin), nullptr, false);
    return j.is_string() ? j.get<std::string>() : std::string();
}

std::vector<Member> Members(const std::string& t, size_t open) {
    std::vector<Member> out;
    size_t p = SkipSpace(t, open + 1);
    while (p < t.size() && t[p] == '"') {
        Member m;
        m.KeyBegin = p;
        size_t keyEnd = SkipString(t, p);
        m.Key = StringAt(t, p, keyEnd);
        p = SkipSpace(t, SkipSpace(t, keyEnd) + 1); // past ':'
        m.ValueBegin = p;
        m.ValueEnd = SkipValue(t, p);
        out.push_back(m);
        p = SkipSpace(t, m.ValueEnd);
        if (p < t.size() && t[p] == ',') p = SkipSpace(t, p + 1);
    }
    return out;
}

std::vector<size_t> Elements(const std::string& t, size_t open) {
    std::vector<size_t> out;
    size_t p = SkipSpace(t, open + 1);
    while (p < t.size() && t[p] != ']') {
        out.push_back(p);
        p = SkipSpace(t, SkipValue(t, p));
        if (p < t.size() && t[p] == ',') p = SkipSpace(t, p + 1);
    }
    return out;
}

std::optional<Member> Find(const std::string& t, size_t open, const std::string& key) {
    for (const Member& m : Members(t, open))
        if (m.Key == key) return m;
    return std::nullopt;
}

} // namespace

// With keepPoint, 3 becomes "3.0", while 0.25 and 1e+06 stay as they are because they already hold
// a point or an exponent.
std::string FormatJsonNumber(double value, bool keepPoint) {
    char formatted[64];
    std::snprintf(formatted, sizeof formatted, "%.6g", value);
    std::string s = formatted;
    if (keepPoint && s.find_first_of(".eE") == std::string::npos && std::isfinite(value)) s += ".0";
    return s;
}

bool SetJsonNumber(std::string& text, const std::string& path, double value, std::string& error) {
    if (!std::isfinite(value)) {
        error = path + ": " + std::to_string(value) + " is not a number JSON can hold";
        return false;
    }
    std::vector<Step> steps;
    if (!ParsePath(path, steps, error)) {
        if (error.empty()) error = "an empty path";
        return false;
    }
    std::string parseError;
    if (!engine::JsonText::Parse(text, &parseError)) {
        error = "not valid JSON (" + parseError + ")";
        return false;
    }
    // From here on, at is the offset of the value the walk has reached, and where is the path so
    // far, kept for messages.
    size_t at = SkipSpace(text, 0);
    std::string where;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (text[at] != '{') {
            error = (where.empty() ? "the document" : where) + ": not an object";
            return false;
        }
        where += (where.empty() ? "" : ".") + s.Key;
        std::optional<Member> m = Find(text, at, s.Key);
        bool last = i + 1 == steps.size();
        // Only a plain last key may be missing; an absent key earlier in the path, or one with
        // brackets, is an error.
        if (!m && last && !s.Pick) {
            // A member the designer never wrote: added after the last one, indented alike.
            std::vector<Member> members = Members(text, at);
            std::string entry = "\"" + s.Key + "\": " + FormatJsonNumber(value, false);
            if (members.empty()) {
                text.insert(at + 1, entry);
            } else {
                const Member& back = members.back();
                size_t lineStart = text.rfind('\n', back.KeyBegin);
                std::string indent = lineStart == std::string::npos ? " " : "\n" + text.substr(lineStart + 1, back.KeyBegin - lineStart - 1);
                text.insert(back.ValueEnd, "," + indent + entry);
            }
            return true;
        }
        if (!m) {
            error = where + ": not there";
            return false;
        }
        at = m->ValueBegin;
        if (s.Pick) {
            if (text[at] != '[') {
                error = where + ": not an array";
                return false;
            }
            std::vector<size_t> elements = Elements(text, at);
            std::optional<size_t> chosen;
            if (s.Index >= 0) {
                if (static_cast<size_t>(s.Index) < elements.size()) chosen = elements[static_cast<size_t>(s.Index)];
            } else {
                for (size_t e : elements) {
                    if (text[e] != '{') continue;
                    std::optional<Member> f = Find(text, e, s.Field);
                    // StringAt gives an empty string for a non-string too, so the quote test keeps
                    // [name=] from matching a numeric name. The first match wins.
                    if (f && text[f->ValueBegin] == '"' && StringAt(text, f->ValueBegin, f->ValueEnd) == s.Value) {
                        chosen = e;
                        break;
                    }
                }
            }
            where += "[" + (s.Index >= 0 ? std::to_string(s.Index) : s.Field + "=" + s.Value) + "]";
            if (!chosen) {
                error = where + ": no such element";
                return false;
            }
            at = *chosen;
        }
    }
    size_t end = SkipValue(text, at);
    char first = text[at];
    // In valid JSON only a number starts with a minus or a digit, so the first character settles
    // the type.
    if (!(first == '-' || (first >= '0' && first <= '9'))) {
        error = where + ": not a number";
        return false;
    }
    std::string old = text.substr(at, end - at);
    text.replace(at, end - at, FormatJsonNumber(value, old.find_first_of(".eE") != std::string::npos));
    return true;
}

bool SetJsonNumberInFile(const std::string& file, const std::string& path, double value, std::string& message) {
    // Binary mode on both read and write keeps the file's line endings as they were.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        message = "can't read " + file;
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::string error;
    if (!SetJsonNumber(text, path, value, error)) {
        message = file + ": " + error;
        return false;
    }
    std::string temp = file + ".tmp";
    {
        // This scope closes the stream before the rename below, and the flush makes a failed write
        // show up in the test.
        std::ofstream out(temp, std::ios::binary);
        out << text;
        out.flush();
        if (!out) {
            message = "can't write " + temp;
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        message = "can't replace " + file;
        std::remove(temp.c_str());
        return false;
    }
    message = "wrote " + path + " = " + FormatJsonNumber(value, false) + " into " + file;
    return true;
}
