#pragma once
// AnimationCurve as designer JSON:
//   {"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":1}, ...],
//    "preWrap":"clamp", "postWrap":"loop"}
// Tangents default to 0, wraps to "clamp" ("clamp", "loop", "pingpong").
// Reading never throws: it reports the offending field, e.g.
// "keys[1].time: expected a number, got string"; callers prefix the file.
#include "engine/math/AnimationCurve.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace engine {

/// Writes the curve (so `nlohmann::json j = curve;` works).
void to_json(nlohmann::json& json, const AnimationCurve& curve);

/// Reads a curve. On error returns false, leaves out untouched and describes
/// the field in error.
bool from_json(const nlohmann::json& json, AnimationCurve& out, std::string& error);

/// Parses JSON text and reads a curve from it, as from_json.
bool CurveFromJsonText(std::string_view text, AnimationCurve& out, std::string& error);

/// "clamp" / "loop" / "pingpong".
std::string_view CurveWrapName(CurveWrap wrap);
/// Accepts the names above in any letter case, and "ping-pong".
bool TryParseCurveWrap(std::string_view name, CurveWrap& out);

} // namespace engine
