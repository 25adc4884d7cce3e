/*
 * Supplies the GLSL text the renderer's programs are assembled from. Each body lacks a version
 * line, so a shader's source is the ShaderHeader text, then its defines, then one body. The
 * preprocessor then picks the fog code and the shadow filter, so changing either means compiling
 * again. A vertex stage hands values to its fragment stage through v_ variables matched by name
 * and type, so such a variable has to be edited in both strings.
 */
#include "engine/render/GlShaders.h"

namespace engine::gl {

// GLSL accepts only blanks and comments ahead of the version directive, so this text has to come
// first, before the defines.
std::string ShaderHeader(bool es) {
    // ES fragment shaders have no default precision for floats or for sampler2DShadow; without
    // these lines the surface fragment body would not compile there.
    if (es) return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
    return "#version 330 core\n";
}

// Fog: u_fog.x mode (1 linear, 2 exp, 3 exp2), y density, z start, w end.
// Programs are built with and without FOG: a software rasterizer shades
// pixels in groups and pays for much of a branch it does not take, so what
// is off is better left out of the program.
#define FOG_FUNCTION                                                              \
    "#ifdef FOG\n"                                                               \
    "uniform vec4 u_fog;\n"                                                       \
    "uniform vec3 u_fogColor;\n"                                                  \
    "vec3 ApplyFog(vec3 color, float d) {\n"                                      \
    "  float f = 1.0;\n"                                                          \
    "  if (u_fog.x > 2.5) { float x = u_fog.y * d; f = exp(-x * x); }\n"          \
    "  else if (u_fog.x > 1.5) { f = exp(-u_fog.y * d); }\n"                      \
    "  else if (u_fog.x > 0.5) { float span = u_fog.w - u_fog.z;\n"               \
    "    f = span > 0.0 ? (u_fog.w - d) / span : (d < u_fog.z ? 1.0 : 0.0); }\n"  \
    "  return mix(u_fogColor, color, clamp(f, 0.0, 1.0));\n"                      \
    "}\n"                                                                        \
    "#else\n"                                                                    \
    "vec3 ApplyFog(vec3 color, float d) { return color; }\n"                     \
    "#endif\n"

// The uv transform scales by xy, then shifts by zw: uv (0.5, 0.5) with (2, 2, 0.25, 0) becomes
// (1.25, 1). v_normal is passed on without unit length, so the shadow offset normalizes it here
// and the fragment stage does so again after interpolation.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProj;
uniform mat4 u_lightViewProj;
uniform vec4 u_uvTransform;
uniform float u_shadowNormalOffset;
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_shadowPos;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_worldPos = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
  // Looking the shadow up a little off the surface keeps curved parts from shadowing themselves.
  v_shadowPos = u_lightViewProj * vec4(world.xyz + normalize(v_normal) * u_shadowNormalOffset, 1.0);
  gl_Position = u_viewProj * world;
}
)";

const char* const kSurfaceFragment = FOG_FUNCTION R"(
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_shadowPos;
layout(location = 0) out vec4 o_color;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform vec3 u_emission;
uniform float u_alphaCutoff;
uniform int u_lit;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_cameraPos;
uniform float u_smoothness;
uniform int u_shadows;
uniform float u_shadowStrength;
uniform float u_shadowTexel;
uniform sampler2DShadow u_shadowMap;

float ShadowLight() {
  vec3 p = v_shadowPos.xyz / v_shadowPos.w * 0.5 + 0.5;
  if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
#if SHADOW_TAPS == 1
  // The cheap filter: one lookup, still a 2x2 blend.
  return texture(u_shadowMap, p);
#else
  // Each lookup already blends four texels (linear filtering with compare);
  // four of them half a texel apart give a soft 4x4 edge.
  vec2 o = vec2(0.5 * u_shadowTexel);
  float sum = texture(u_shadowMap, vec3(p.xy + vec2(-o.x, -o.y), p.z))
            + texture(u_shadowMap, vec3(p.xy + vec2(o.x, -o.y), p.z))
            + texture(u_shadowMap, vec3(p.xy + vec2(-o.x, o.y), p.z))
            + texture(u_shadowMap, vec3(p.xy + vec2(o.x, o.y), p.z));
  return sum * 0.25;
#endif
}

void main() {
  vec4 base = u_color * texture(u_texture, v_uv);
  if (base.a < u_alphaCutoff) discard;
  vec3 color = base.rgb;
  if (u_lit == 1) {
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = -u_lightDir;
    float ndl = max(dot(n, l), 0.0);
    float lightShare = 1.0;
    if (u_shadows == 1 && ndl > 0.0) lightShare = mix(1.0, ShadowLight(), u_shadowStrength);
    vec3 v = normalize(u_cameraPos - v_worldPos);
    vec3 h = normalize(l + v);
    float spec = pow(max(dot(n, h), 0.0), mix(8.0, 96.0, u_smoothness)) * u_smoothness * ndl;
    // A little more ambient from above than below reads as sky light.
    vec3 ambient = u_ambient * (0.85 + 0.15 * n.y);
    color = base.rgb * (ambient + u_lightColor * ndl * lightShare) + u_lightColor * spec * lightShare;
  }
  color += u_emission;
  o_color = vec4(ApplyFog(color, length(u_cameraPos - v_worldPos)), base.a);
}
)";

// Reads only location 0, the position slot it shares with the surface program. Both need the same
// u_lightViewProj, or the surface lookups would compare depths from different projections.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProj;
void main() { gl_Position = u_lightViewProj * (u_model * vec4(a_position, 1.0)); }
)";

// Nothing to output: the pass is after depth alone, which the rasterizer writes without help from
// the shader.
const char* const kShadowFragment = R"(
void main() {}
)";

// A triangle covering the screen at the far plane; the fragment turns its
// position back into a view direction.
const char* const kSkyVertex = R"(
out vec2 v_ndc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects a far plane point and subtracts the camera position to get the view direction. A
// larger exponent narrows the horizon band: with 1, a height of 0.25 gives pow(0.25, 0.5), halfway
// to the top colour. Below the horizon y is negated because pow is undefined for a negative base.
// u_sunDir points towards the sun, and a u_sunCos of 1 or more drops both disc and glow.
const char* const kSkyFragment = R"(
in vec2 v_ndc;
layout(location = 0) out vec4 o_color;
uniform mat4 u_invViewProj;
uniform vec3 u_cameraPos;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_bottom;
uniform float u_exponent;
uniform vec3 u_sunDir;
uniform float u_sunCos;
uniform vec3 u_sunColor;
void main() {
  vec4 far = u_invViewProj * vec4(v_ndc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - u_cameraPos);
  float y = dir.y;
  float e = max(u_exponent, 0.01);
  vec3 color = y >= 0.0 ? mix(u_horizon, u_top, pow(y, 1.0 / (1.0 + e)))
                        : mix(u_horizon, u_bottom, pow(-y, 1.0 / (1.0 + e)));
  if (u_sunCos < 1.0) {
    float c = dot(dir, u_sunDir);
    float disc = smoothstep(u_sunCos - 0.0015, u_sunCos + 0.0015, c);
    float glow = pow(max(c, 0.0), 64.0) * 0.25;
    color = mix(color, u_sunColor, disc) + u_sunColor * glow;
  }
  o_color = vec4(color, 1.0);
}
)";

// Positions arrive in world space, as there is no model matrix. Location 1 is the uv here but the
// normal in the surface program, so their vertex layouts aren't interchangeable.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_worldPos;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_worldPos = a_position;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// Unlit: vertex colour times texture, then fog. Linear fog from 10 to 50 keeps (50 - 20) / 40 =
// 0.75 of the colour at distance 20.
const char* const kSpriteFragment = FOG_FUNCTION R"(
in vec2 v_uv;
in vec4 v_color;
in vec3 v_worldPos;
layout(location = 0) out vec4 o_color;
uniform sampler2D u_texture;
uniform vec3 u_cameraPos;
uniform float u_alphaCutoff;
void main() {
  vec4 c = v_color * texture(u_texture, v_uv);
  if (c.a < u_alphaCutoff) discard;
  o_color = vec4(ApplyFog(c.rgb, length(u_cameraPos - v_worldPos)), c.a);
}
)";

} // namespace engine::gl
