#include "engine/platform/AnalyticsValue.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {
// The shortest decimal that reads back as the same float.
std::string ShortestFloat(float number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}
} // namespace

std::string AnalyticsValue::ToString() const {
    switch (GetKind()) {
    case Kind::Text: return *Get<std::string>();
    case Kind::Integer: return std::to_string(*Get<int32_t>());
    case Kind::Boolean: return *Get<bool>() ? "True" : "False";
    case Kind::Float: return ShortestFloat(*Get<float>());
    }
    return {};
}

nlohmann::json AnalyticsValue::ToJson() const {
    switch (GetKind()) {
    case Kind::Text: return *Get<std::string>();
    case Kind::Integer: return *Get<int32_t>();
    case Kind::Boolean: return *Get<bool>();
    case Kind::Float: {
        float number = *Get<float>();
        if (!std::isfinite(number)) return nullptr; // JSON has no NaN or infinity
        // Widening the float itself would print 0.100000001490116; the
        // double nearest to its shortest decimal prints as that decimal.
        return std::strtod(ShortestFloat(number).c_str(), nullptr);
    }
    }
    return nullptr;
}

const char* KindName(AnalyticsValue::Kind kind) {
    switch (kind) {
    case AnalyticsValue::Kind::Text: return "text";
    case AnalyticsValue::Kind::Integer: return "int";
    case AnalyticsValue::Kind::Boolean: return "bool";
    case AnalyticsValue::Kind::Float: return "float";
    }
    return "?";
}

} // namespace engine
