#pragma once
// GLSL bodies of the renderer's programs. They are written in the common
// subset of GLSL 3.30 core and GLSL ES 3.00; GlShaderHeader() gives the
// version line (and default precisions on ES) for the current context.
// Defines put after it: FOG (the surface and sprite programs apply fog),
// SHADOW_TAPS 1 or 4 (the surface program's shadow filter).
#include <string>

namespace engine::gl {

std::string ShaderHeader(bool es);

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;   ///< particles, overlay quads and debug lines
extern const char* const kSpriteFragment;

} // namespace engine::gl
