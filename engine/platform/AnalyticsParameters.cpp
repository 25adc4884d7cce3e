/*
 * Searches and edits one vector of pairs by linear scan. The list constructor goes through Set as
 * well, so no key is ever stored twice.
 */
#include "engine/platform/AnalyticsParameters.h"

#include <algorithm>

namespace engine {

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Set(e.first, e.second);
}

AnalyticsParameters& AnalyticsParameters::Set(std::string_view key, AnalyticsValue value) {
    for (Entry& e : _entries)
        if (e.first == key) {
            e.second = std::move(value);
            return *this;
        }
    _entries.emplace_back(std::string(key), std::move(value));
    return *this;
}

// The pointer leads into the vector: a later Set of a new key, a Remove or a Clear can invalidate
// it.
const AnalyticsValue* AnalyticsParameters::Find(std::string_view key) const {
    for (const Entry& e : _entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

bool AnalyticsParameters::Remove(std::string_view key) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
}

} // namespace engine
