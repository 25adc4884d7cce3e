#pragma once
// The save-file reader on any bytes: it must never crash, and whatever it
// reads must write back to a file that reads as the same values.
#include "engine/storage/SaveFileCodec.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

namespace detail {
inline bool Same(const engine::SaveValue& a, const engine::SaveValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

[[noreturn]] inline void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "save file round trip: %s\n%s\n", what, text.c_str());
    std::abort();
}
} // namespace detail

/// Never crashes; aborts when a file that read does not write back the same.
inline void SaveFileRoundTrip(const uint8_t* data, size_t size) {
    constexpr std::string_view format = "ragdoll-save";
    const engine::DecodedSaveFile first = engine::SaveFileCodec::Decode(format, std::string_view(reinterpret_cast<const char*>(data), size));
    if (first.status != engine::DecodedSaveFile::Status::Ok) return;
    const std::string text = engine::SaveFileCodec::Encode(format, first.values, first.unreadable);
    if (text.empty()) detail::Fail("a file that was read could not be written", "");
    const engine::DecodedSaveFile second = engine::SaveFileCodec::Decode(format, text);
    if (second.status != engine::DecodedSaveFile::Status::Ok) detail::Fail("the written file does not read", second.problem + "\n" + text);
    if (second.values.size() != first.values.size()) detail::Fail("values were lost or gained", text);
    for (const auto& [key, value] : first.values) {
        const auto it = second.values.find(key);
        if (it == second.values.end() || !detail::Same(value, it->second)) detail::Fail("a value changed", key + "\n" + text);
    }
    if (second.unreadable != first.unreadable) detail::Fail("unreadable entries changed", text);
}

} // namespace fuzz
