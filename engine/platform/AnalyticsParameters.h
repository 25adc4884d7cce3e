#pragma once
// The parameters of one analytics event: text keys with values, kept in the
// order they were added, because back ends report them in that order.
// Setting a key again replaces its value where it stands. Events carry about
// a dozen parameters, so lookups are linear.
#include "engine/platform/AnalyticsValue.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    /// In list order; a repeated key keeps its first position and its last value.
    AnalyticsParameters(std::initializer_list<Entry> entries);

    /// Adds the pair at the end, or replaces the value of an existing key in place.
    AnalyticsParameters& Set(std::string_view key, AnalyticsValue value);
    /// nullptr when the key is absent.
    const AnalyticsValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// False when the key was not there.
    bool Remove(std::string_view key);
    void Clear() { _entries.clear(); }

    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }
    const std::vector<Entry>& Entries() const { return _entries; }

    friend bool operator==(const AnalyticsParameters&, const AnalyticsParameters&) = default;

private:
    std::vector<Entry> _entries;
};

} // namespace engine
