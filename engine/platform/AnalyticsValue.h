#pragma once
// One parameter value of an analytics event: text, a 32-bit integer, a
// boolean or a 32-bit float, the kinds every analytics back end accepts.
// The constructors are exact on purpose: a long, an unsigned or a size_t does
// not compile, so a sender picks the kind it means instead of getting a bool.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class AnalyticsValue {
public:
    enum class Kind { Text, Integer, Boolean, Float };

    AnalyticsValue() : _value(std::string()) {}
    AnalyticsValue(std::string text) : _value(std::move(text)) {}
    AnalyticsValue(std::string_view text) : _value(std::string(text)) {}
    AnalyticsValue(const char* text) : _value(std::string(text ? text : "")) {}
    AnalyticsValue(int32_t number) : _value(number) {}
    AnalyticsValue(bool flag) : _value(flag) {}
    AnalyticsValue(float number) : _value(number) {}
    /// Kept as a 32-bit float, so `1.5` and `1.5f` mean the same.
    AnalyticsValue(double number) : _value(static_cast<float>(number)) {}

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    /// The value when it is of kind T (std::string, int32_t, bool, float), else nullptr.
    template <class T> const T* Get() const { return std::get_if<T>(&_value); }

    /// The text form the log shows: "12", "True", "0.5", or the text itself.
    std::string ToString() const;
    /// The native JSON form: string, integer, boolean or number. A float is
    /// written with its shortest decimal form (0.1f gives 0.1, not 0.100000001).
    nlohmann::json ToJson() const;

    friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

private:
    std::variant<std::string, int32_t, bool, float> _value;
};

/// "text", "int", "bool" or "float".
const char* KindName(AnalyticsValue::Kind kind);

} // namespace engine
