#pragma once
// The glm types the engine speaks in: vec2/vec3/vec4, quat and mat4.
// Game axes: X right, Y up, Z forward (local +Z is "depth"); angles at the
// API are degrees unless a name says otherwise.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

/// World axes, for readability at call sites.
namespace Axis {
inline constexpr glm::vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};
} // namespace Axis

} // namespace engine
