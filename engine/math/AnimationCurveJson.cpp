/*
 * Converts animation curves to and from a JSON tree, checking fields by hand so that bad input
 * ends in false and a message. Text is parsed with exceptions off and handed to the tree reader,
 * which gathers keys and wraps in locals and assigns the caller's curve as its last step. The
 * field helpers share one error string and the reader stops at the first failure, so that is the
 * problem reported.
 */
#include "engine/math/AnimationCurveJson.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

namespace {
using nlohmann::json;

std::string Lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// An absent optional field counts as success and leaves out as it was, so the caller must preset
// the default.
bool ReadNumber(const json& object, const char* name, const std::string& path, bool required,
                float& out, std::string& error) {
    const auto it = object.find(name);
    if (it == object.end()) {
        if (!required) return true;
        error = path + name + ": missing (expected a number)";
        return false;
    }
    // Tested first because get throws on a value that is not a number.
    if (!it->is_number()) {
        error = path + name + ": expected a number, got " + it->type_name();
        return false;
    }
    const double v = it->get<double>();
    // Tested after narrowing: 1e39 is finite as a double but not as a float.
    if (!std::isfinite(static_cast<float>(v))) {
        error = path + name + ": number out of range";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool ReadWrap(const json& object, const char* name, CurveWrap& out, std::string& error) {
    const auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_string()) {
        error = std::string(name) + ": expected \"clamp\", \"loop\" or \"pingpong\", got " + it->type_name();
        return false;
    }
    // Refers to the string inside the JSON tree without copying it; get_ref throws for another
    // type, hence the test above.
    const std::string& text = it->get_ref<const std::string&>();
    if (!TryParseCurveWrap(text, out)) {
        error = std::string(name) + ": expected \"clamp\", \"loop\" or \"pingpong\", got \"" + text + "\"";
        return false;
    }
    return true;
}
} // namespace

std::string_view CurveWrapName(CurveWrap wrap) {
    switch (wrap) {
        case CurveWrap::Loop: return "loop";
        case CurveWrap::PingPong: return "pingpong";
        case CurveWrap::Clamp: break;
    }
    // A value outside the enum also ends up here and is named "clamp".
    return "clamp";
}

bool TryParseCurveWrap(std::string_view name, CurveWrap& out) {
    const std::string n = Lower(name);
    if (n == "clamp") out = CurveWrap::Clamp;
    else if (n == "loop") out = CurveWrap::Loop;
    else if (n == "pingpong" || n == "ping-pong") out = CurveWrap::PingPong;
    else return false;
    return true;
}

void to_json(nlohmann::json& j, const AnimationCurve& curve) {
    // Starts as an array so that a curve without keys is written as [] and not as null.
    json keys = json::array();
    for (const Keyframe& k : curve.Keys()) {
        // nlohmann turns a braced list of name and value pairs into an object, so each key becomes
        // one object.
        keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent},
                        {"outTangent", k.outTangent}});
    }
    j = json{{"keys", std::move(keys)},
             {"preWrap", CurveWrapName(curve.PreWrap())},
             {"postWrap", CurveWrapName(curve.PostWrap())}};
}

// The third parameter keeps this function out of nlohmann's get, which calls from_json with two
// arguments.
bool from_json(const nlohmann::json& j, AnimationCurve& out, std::string& error) {
    if (!j.is_object()) {
        error = std::string("curve: expected an object, got ") + j.type_name();
        return false;
    }
    const auto keysIt = j.find("keys");
    if (keysIt == j.end()) {
        error = "keys: missing (expected an array of keys)";
        return false;
    }
    if (!keysIt->is_array()) {
        error = std::string("keys: expected an array, got ") + keysIt->type_name();
        return false;
    }
    if (keysIt->empty()) {
        error = "keys: expected at least one key";
        return false;
    }
    std::vector<Keyframe> keys;
    keys.reserve(keysIt->size());
    for (size_t i = 0; i < keysIt->size(); ++i) {
        const json& item = (*keysIt)[i];
        // The index in messages is the position in the JSON array, before the curve sorts its
        // keys.
        const std::string path = "keys[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            error = path + ": expected an object, got " + item.type_name();
            return false;
        }
        Keyframe k;
        const std::string prefix = path + ".";
        if (!ReadNumber(item, "time", prefix, true, k.time, error) ||
            !ReadNumber(item, "value", prefix, true, k.value, error) ||
            !ReadNumber(item, "inTangent", prefix, false, k.inTangent, error) ||
            !ReadNumber(item, "outTangent", prefix, false, k.outTangent, error)) {
            return false;
        }
        keys.push_back(k);
    }
    CurveWrap pre = CurveWrap::Clamp, post = CurveWrap::Clamp;
    if (!ReadWrap(j, "preWrap", pre, error) || !ReadWrap(j, "postWrap", post, error)) return false;

    // The constructor sorts by time, so keys may be listed in any order.
    AnimationCurve curve(std::move(keys));
    curve.SetPreWrap(pre);
    curve.SetPostWrap(post);
    out = std::move(curve);
    return true;
}

bool CurveFromJsonText(std::string_view text, AnimationCurve& out, std::string& error) {
    const json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        error = "curve: not valid JSON";
        return false;
    }
    return from_json(j, out, error);
}

} // namespace engine
