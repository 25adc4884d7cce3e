/*
 * Draws a frame with OpenGL or OpenGL ES: the cameras in depth order, then the overlay quads on
 * top. For a camera it gathers visible renderers into draw items, renders the sun's shadow map
 * from the casters, then draws opaque surfaces, sky, blended surfaces with particles, and debug
 * lines. Meshes and textures are uploaded on first use and kept by uid until their version changes
 * or they are released. The passes share Impl: its camera, fog and shadow values must be set
 * before the draws that read them, and its record of bound objects must match what GL has bound.
 */
#include "engine/render/GlRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Light.h"
#include "engine/render/OverlayDraw.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// The setters write to whichever program GL has in use, so this program has to be made current
// before they are called.
struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
    // Remembers -1 for names the shader does not have as well, so they are looked up once. GL
    // ignores uniform writes to location -1.
    GLint Loc(const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        GLint l = glGetUniformLocation(id, name);
        locations.emplace(name, l);
        return l;
    }
    void Mat4(const char* n, const glm::mat4& m) { glUniformMatrix4fv(Loc(n), 1, GL_FALSE, glm::value_ptr(m)); }
    void Mat3(const char* n, const glm::mat3& m) { glUniformMatrix3fv(Loc(n), 1, GL_FALSE, glm::value_ptr(m)); }
    void Vec4(const char* n, const glm::vec4& v) { glUniform4fv(Loc(n), 1, glm::value_ptr(v)); }
    void Vec3(const char* n, const glm::vec3& v) { glUniform3fv(Loc(n), 1, glm::value_ptr(v)); }
    void Float(const char* n, float v) { glUniform1f(Loc(n), v); }
    void Int(const char* n, int v) { glUniform1i(Loc(n), v); }
};

// GL objects of one mesh. A vao of 0 means nothing was created yet; version is the mesh's version
// at the last upload.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    unsigned version = 0;
};

struct GpuTexture {
    GLuint id = 0;
    unsigned version = 0;
};

// The layout is described to GL in Init, so a changed field needs its attribute pointer changed
// there too. Particles, debug lines and overlay quads share it.
struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// One submesh drawn with one material. The pointers are borrowed from the renderer and live only
// while RenderCamera runs. The distance is measured along the camera's forward axis, not as a
// straight line to the camera.
struct DrawItem {
    const Renderer* renderer;
    const Mesh* mesh;
    const Material* material;
    glm::mat4 model;
    SubMesh sub;
    float distance;
    Bounds bounds; ///< world space
};

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

Bounds WorldBounds(const Mesh& mesh, const glm::mat4& model) {
    Bounds local = mesh.GetBounds();
    glm::vec3 extents(0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) extents[i] += std::abs(model[j][i]) * local.extents[j];
    return {glm::vec3(model * glm::vec4(local.center, 1)), extents};
}
glm::vec4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Returns 0 after logging the driver's message when compiling fails; otherwise the caller owns the
// shader.
GLuint CompileShader(GLenum type, const std::string& source, const char* name) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("Shader ") + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// On a failed link p.id keeps the program that was created, so the caller has to delete it. On
// success the program is left in use without going through Use, and boundProgram has to be reset
// afterwards.
bool LinkProgram(Program& p, const std::string& header, const char* vs, const char* fs, const char* name) {
    GLuint v = CompileShader(GL_VERTEX_SHADER, header + vs, name);
    GLuint f = CompileShader(GL_FRAGMENT_SHADER, header + fs, name);
    if (!v || !f) return false;
    p.id = glCreateProgram();
    glAttachShader(p.id, v);
    glAttachShader(p.id, f);
    glLinkProgram(p.id);
    // An attached shader is only marked for deletion here and goes away together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096] = {};
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        Log::Error(std::string("Shader ") + name + " does not link: " + log);
        return false;
    }
    // Sampler units are fixed once, at link time: unit 0 for the surface texture, unit 1 for the
    // shadow map. glUniform acts on the current program, so it has to be in use first.
    glUseProgram(p.id);
    GLint tex = glGetUniformLocation(p.id, "u_texture");
    if (tex >= 0) glUniform1i(tex, 0);
    GLint shadow = glGetUniformLocation(p.id, "u_shadowMap");
    if (shadow >= 0) glUniform1i(shadow, 1);
    return true;
}

// The shift is done unsigned, so that -1 means 32 set bits. A mask of 5 (binary 101) lets layers 0
// and 2 through. The layer must lie in 0..31, as a larger shift is undefined.
bool InLayerMask(const Component* c, int mask) {
    int layer = c->GetSceneObject()->GetLayer();
    return (static_cast<unsigned>(mask) >> layer) & 1u;
}

} // namespace

// All GL objects and drawing state of the renderer. The fields under "Per camera" are overwritten
// for each camera, so the draw methods are valid only inside RenderCamera, apart from DrawOverlay,
// which sets its own matrix.
struct GlRenderer::Impl {
    bool es = false;
    // Surface and sprite programs without and with fog ([1]), built on first
    // use; the surface ones for the shadow filter in use.
    Program surfacePrograms[2], spritePrograms[2], shadow, sky;
    std::string header;
    // The programs of the camera being drawn (by its fog).
    Program* cameraSurface = nullptr;
    // Null when the program could not be built; the drawing code then skips what needs it.
    Program* cameraSprite = nullptr;
    GLuint emptyVao = 0;
    GLuint spriteVao = 0, spriteVbo = 0;
    // Size in bytes of the storage behind spriteVbo, not a number of vertices.
    size_t spriteCapacity = 0;
    GLuint shadowFbo = 0, shadowTex = 0;
    // Requested texels per side; 0 turns shadows off. The size the texture really has is in
    // allocatedShadowSize.
    int shadowSize = 1024;
    bool cheapShadows = false;
    int allocatedShadowSize = 0;
    float renderScale = 1;
    // The smaller buffer the cameras draw into when renderScale < 1.
    GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
    int sceneWidth = 0, sceneHeight = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    // Scratch vertices shared by particles, lines and overlay. Whoever fills it must flush or
    // clear it, or the next user draws the leftovers with its own program and texture.
    std::vector<SpriteVertex> sprites;
    // Points at the owning GlRenderer's _stats, which is reset in place every frame, so the
    // pointer stays valid.
    RenderStats* stats = nullptr;
    // What is bound now, so that binding it again costs nothing (0: unknown).
    GLuint boundProgram = 0, boundTexture = 0;

    // Per camera.
    glm::mat4 viewProj{1};
    glm::vec3 cameraPos{0};
    glm::mat4 lightViewProj{1};
    bool shadowsOn = false;
    float shadowStrength = 0;
    float shadowNormalOffset = 0;
    // x is the mode (0 off, 1 linear, 2 exponential, 3 exponential squared), y the density, z the
    // start and w the end distance.
    glm::vec4 fog{0};

    bool Init();
    void Use(const Program& p);
    void ForgetBindings() { boundProgram = boundTexture = 0; }
    void Release();
    void FreeReleased();
    GpuMesh* Upload(const Mesh& mesh);
    GLuint Bind(const std::shared_ptr<Texture>& texture);
    void EnsureShadowMap();
    bool EnsureSceneBuffer(int width, int height);
    void ShadowPass(const Camera& camera, const std::vector<DrawItem>& casters);
    void DrawSurface(const DrawItem& item, bool transparentPass);
    void DrawSky(const Camera& camera, const Material& sky);
    void DrawParticles(const ParticleSystem& ps, const Camera& camera);
    void DrawLines(bool depthTested);
    void DrawOverlay(int width, int height);
    void FlushSprites(GLenum mode);
    void SetFogUniforms(Program& p, bool additive);
    Program* Surface(bool fog);
    Program* Sprite(bool fog);
    void DropSurfacePrograms();
    void RenderCamera(Camera& camera, glm::vec2 scale, GLint targetFbo);
};

bool GlRenderer::Impl::Init() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    es = version && std::strstr(version, "OpenGL ES") != nullptr;
    // epoxy gives the version as ten times the major number plus the minor, so this asks for
    // OpenGL 3.3 or OpenGL ES 3.0.
    if (epoxy_gl_version() < (es ? 30 : 33)) {
        Log::Error(std::string("The GL context is too old for the renderer: ") + (version ? version : "unknown"));
        return false;
    }
    header = gl::ShaderHeader(es);
    // The fogless ones draw the first frame (and show the sources compile).
    if (!Surface(false) || !LinkProgram(shadow, header, gl::kShadowVertex, gl::kShadowFragment, "Shadow") ||
        !LinkProgram(sky, header, gl::kSkyVertex, gl::kSkyFragment, "Sky") || !Sprite(false))
        return false;
    // The sky is drawn without vertex attributes, but a core profile still refuses to draw with no
    // vertex array bound.
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteVbo);
    // The vertex array records the buffer and layout below. FlushSprites may reallocate that
    // buffer's storage later without repeating this, because the buffer's name stays the same.
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);
    EnsureShadowMap();
    return true;
}

// Builds the variant on first request, so a scene without fog does not compile the fog one. A
// failed build leaves the slot empty and returns null.
Program* GlRenderer::Impl::Surface(bool fog) {
    Program& p = surfacePrograms[fog ? 1 : 0];
    if (p.id) return &p;
    // The defines follow the common header in both stages. The shadow filter takes one sample in
    // the cheap form and four otherwise, which is why changing it means building the program
    // again.
    std::string defines = std::string(fog ? "#define FOG 1\n" : "") + "#define SHADOW_TAPS " + (cheapShadows ? "1" : "4") + "\n";
    if (!LinkProgram(p, header + defines, gl::kSurfaceVertex, gl::kSurfaceFragment, fog ? "Surface (fog)" : "Surface")) {
        if (p.id) glDeleteProgram(p.id);
        p = Program{};
        return nullptr;
    }
    boundProgram = 0; // linking binds it
    return &p;
}

Program* GlRenderer::Impl::Sprite(bool fog) {
    Program& p = spritePrograms[fog ? 1 : 0];
    if (p.id) return &p;
    if (!LinkProgram(p, header + (fog ? "#define FOG 1\n" : ""), gl::kSpriteVertex, gl::kSpriteFragment, fog ? "Sprite (fog)" : "Sprite")) {
        if (p.id) glDeleteProgram(p.id);
        p = Program{};
        return nullptr;
    }
    boundProgram = 0;
    return &p;
}

// GL may hand a deleted program's name to the next one created. Without clearing boundProgram, Use
// could then take the new program for the one already bound and skip binding it.
void GlRenderer::Impl::DropSurfacePrograms() {
    for (Program& p : surfacePrograms) {
        if (p.id) glDeleteProgram(p.id);
        p = Program{};
    }
    boundProgram = 0;
}

// Program switches must go through here or be followed by a reset of boundProgram; otherwise the
// comparison works on a stale id. Only real switches are counted.
void GlRenderer::Impl::Use(const Program& p) {
    if (boundProgram == p.id) return;
    glUseProgram(p.id);
    boundProgram = p.id;
    ++stats->programChanges;
}

// Creates the depth texture and its frame buffer once and reallocates the texture only when the
// requested size differs from the allocated one.
void GlRenderer::Impl::EnsureShadowMap() {
    int size = std::max(1, shadowSize);
    if (shadowTex && allocatedShadowSize == size) return;
    if (!shadowTex) {
        glGenTextures(1, &shadowTex);
        glGenFramebuffers(1, &shadowFbo);
    }
    // Unit 1 is the shadow map's own, so unit 0's texture stays bound.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Together with the compare mode below, a lookup returns the result of a depth comparison
    // instead of a depth, and linear filtering lets the driver blend neighbouring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    // This can run in the middle of a frame, so the caller's frame buffer is put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
    GLenum none = GL_NONE;
    // There is no colour attachment. Without turning off the draw and read buffers, desktop GL may
    // report the frame buffer as incomplete.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("Shadow map frame buffer is incomplete; shadows are off");
        // Zero makes ShadowPass return early from now on, until SetShadowMapSize asks for a size
        // again.
        shadowSize = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    allocatedShadowSize = size;
}

// Gives the reduced-resolution buffer the wanted size, keeping it when nothing changed. Returns
// false when GL rejects it, and the caller then draws straight into its target.
bool GlRenderer::Impl::EnsureSceneBuffer(int width, int height) {
    if (sceneFbo && sceneWidth == width && sceneHeight == height) return true;
    if (!sceneFbo) {
        glGenFramebuffers(1, &sceneFbo);
        glGenRenderbuffers(1, &sceneColor);
        glGenRenderbuffers(1, &sceneDepth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, sceneColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        Log::Warning("The scaled scene buffer is incomplete; drawing at full resolution");
        // At a scale of 1 RenderFrame no longer asks for this buffer, so the warning is not
        // repeated every frame. SetRenderScale can turn it on again.
        renderScale = 1;
        return false;
    }
    sceneWidth = width;
    sceneHeight = height;
    return true;
}

// Needs the GL context to be current. Objects that were not created have the name 0, which GL's
// delete calls for arrays, buffers and textures ignore.
void GlRenderer::Impl::Release() {
    for (auto& [id, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
    meshes.clear();
    textures.clear();
    for (Program* p : {&surfacePrograms[0], &surfacePrograms[1], &spritePrograms[0], &spritePrograms[1], &shadow, &sky})
        if (p->id) glDeleteProgram(p->id);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteBuffers(1, &spriteVbo);
    if (shadowTex) glDeleteTextures(1, &shadowTex);
    if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
    if (sceneFbo) glDeleteFramebuffers(1, &sceneFbo);
    if (sceneColor) glDeleteRenderbuffers(1, &sceneColor);
    if (sceneDepth) glDeleteRenderbuffers(1, &sceneDepth);
}

// A released uid does not tell whether it was a mesh or a texture, so both maps are searched.
// RenderFrame forgets the bindings right after this, as a deleted texture's name may be given out
// again.
void GlRenderer::Impl::FreeReleased() {
    for (uint64_t uid : TakeReleasedGpuResources()) {
        if (auto it = meshes.find(uid); it != meshes.end()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            meshes.erase(it);
        }
        if (auto it = textures.find(uid); it != textures.end()) {
            glDeleteTextures(1, &it->second.id);
            textures.erase(it);
        }
    }
}

// Returns the mesh's GL objects, refilling them when its version has moved on. The pointer
// outlives later uploads, since adding to an unordered_map does not move its elements; erasing the
// mesh in FreeReleased ends it.
GpuMesh* GlRenderer::Impl::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes[mesh.Uid()];
    unsigned version = mesh.Version();
    if (g.vao && g.version == version) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    const auto& p = mesh.Positions();
    const auto& n = mesh.Normals();
    const auto& uv = mesh.Uvs();
    std::vector<float> data;
    data.reserve(p.size() * 8);
    // Eight floats per vertex: position, normal, uv. At 4 bytes each that is a stride of 32 with
    // offsets 0, 12 and 24, as set below. Normals and uvs are read by the position's index, so
    // they must be at least as long.
    for (size_t i = 0; i < p.size(); ++i) data.insert(data.end(), {p[i].x, p[i].y, p[i].z, n[i].x, n[i].y, n[i].z, uv[i].x, uv[i].y});
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it has to happen while that array
    // is bound. Unbinding the array at the end keeps later index buffer bindings out of it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    g.version = version;
    return &g;
}

// Makes the texture current on unit 0, uploading it when it is new or changed. A null texture or
// one with an empty image is replaced by the white one, so callers may pass null.
GLuint GlRenderer::Impl::Bind(const std::shared_ptr<Texture>& texture) {
    const std::shared_ptr<Texture>& t = texture && !texture->GetImage().IsEmpty() ? texture : Texture::White();
    GpuTexture& g = textures[t->Uid()];
    glActiveTexture(GL_TEXTURE0);
    if (!g.id || g.version != t->Version()) {
        if (!g.id) glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        const Image& img = t->GetImage();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
        bool point = t->filter == TextureFilter::Point;
        // Point-filtered textures get no mipmaps, so their minifying filter must not ask for any:
        // a texture with missing levels counts as incomplete. Filter and wrap are read only during
        // an upload, so changing them shows only with a new version.
        if (!point) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        GLint wrap = t->wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        g.version = t->Version();
        // The upload bound the texture without recording it. Marking the binding unknown makes the
        // block below bind, record and count it.
        boundTexture = 0;
    }
    if (boundTexture != g.id) {
        glBindTexture(GL_TEXTURE_2D, g.id);
        boundTexture = g.id;
        ++stats->textureChanges;
    }
    return g.id;
}

void GlRenderer::Impl::SetFogUniforms(Program& p, bool additive) {
    p.Vec4("u_fog", fog);
    // Additive colour fades to nothing rather than to the fog colour.
    p.Vec3("u_fogColor", additive ? glm::vec3(0) : Rgb(RenderSettings::GetFogColor()));
}

// Draws the casters' depth as seen from the sun and sets the shadow values the surfaces read. It
// leaves its own frame buffer and viewport in place, so it must run before RenderCamera binds the
// target. On an early return shadowsOn is false, and DrawSurface then passes u_shadows as 0.
void GlRenderer::Impl::ShadowPass(const Camera& camera, const std::vector<DrawItem>& casters) {
    shadowsOn = false;
    Light* sun = Light::Sun();
    if (!sun || sun->_shadows == LightShadows::None || shadowSize <= 0 || sun->_shadowStrength <= 0) return;
    EnsureShadowMap();
    if (shadowSize <= 0) return;
    const Transform* ct = camera.GetTransform();
    // The shadowed region is a box around a point ahead of the camera. A shadow distance of 50
    // gives a radius of 30 centred 25 units ahead, so it reaches from 5 behind the camera to 55 in
    // front.
    float distance = std::max(1.0f, sun->_shadowDistance);
    float radius = distance * 0.6f;
    glm::vec3 center = ct->GetPosition() + ct->Forward() * (distance * 0.5f);
    glm::vec3 dir = sun->Direction();
    // lookAt breaks down when the up vector is parallel to the view direction, so a sun standing
    // almost straight above or below uses Z.
    glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 view = glm::lookAt(center - dir * radius * 2.0f, center, up);
    // Snap the centre to whole texels so shadow edges do not crawl as the camera moves.
    float texel = 2 * radius / static_cast<float>(shadowSize);
    glm::vec4 c = view * glm::vec4(center, 1);
    glm::vec2 snapped = glm::floor(glm::vec2(c) / texel) * texel;
    view = glm::translate(glm::mat4(1), glm::vec3(snapped - glm::vec2(c), 0)) * view;
    // The eye stands two radii before the centre, so a depth range of four radii reaches equally
    // far behind it. With a radius of 30 that is 60 units on either side, which takes in casters
    // between the sun and the visible area.
    glm::mat4 proj = glm::ortho(-radius, radius, -radius, radius, 0.05f, radius * 4.0f);
    lightViewProj = proj * view;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowSize, shadowSize);
    // Clearing obeys both the scissor rectangle and the depth mask, so these two lines are needed
    // for the whole map to be cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both sides of a surface are drawn, so open or one-sided meshes cast a shadow whichever way
    // they face the sun.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, more on steep slopes, so that lit
    // surfaces do not shadow themselves.
    glPolygonOffset(2.0f, 4.0f);
    Use(shadow);
    shadow.Mat4("u_lightViewProj", lightViewProj);
    Frustum light(lightViewProj);
    for (const DrawItem& item : casters) {
        if (!light.Intersects(item.bounds)) continue;
        GpuMesh* g = Upload(*item.mesh);
        shadow.Mat4("u_model", item.model);
        glBindVertexArray(g->vao);
        // With an index buffer bound, the last argument is a byte offset into it: a first index of
        // 300 becomes 1200.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.sub.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(item.sub.firstIndex) * sizeof(uint32_t)));
        ++stats->drawCalls;
        ++stats->shadowDrawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowsOn = true;
    // One and a half shadow texels in world units. With a radius of 30 and 1024 texels, a texel is
    // about 0.059 and the offset about 0.088, so a coarser map gets a larger offset.
    shadowNormalOffset = texel * 1.5f;
    shadowStrength = std::clamp(sun->_shadowStrength, 0.0f, 1.0f);
    stats->shadowPass = true;
}

// Draws one item with the camera's surface program. The view, light and shadow uniforms were set
// once by RenderCamera; only what depends on the item is set here.
void GlRenderer::Impl::DrawSurface(const DrawItem& item, bool transparentPass) {
    const Material& m = *item.material;
    GpuMesh* g = Upload(*item.mesh);
    if (!cameraSurface) return;
    Program& p = *cameraSurface;
    Use(p);
    p.Mat4("u_model", item.model);
    // The inverse transpose keeps normals perpendicular to the surface when the model is scaled
    // unevenly; the model matrix itself would tilt them.
    p.Mat3("u_normalMatrix", glm::mat3(glm::transpose(glm::inverse(item.model))));
    p.Vec4("u_uvTransform", glm::vec4(m._textureScale, m._textureOffset));
    p.Vec4("u_color", Rgba(m._color));
    p.Vec3("u_emission", Rgb(m._emission));
    // Cutout materials use their own threshold and blended ones a tiny one for pixels that are as
    // good as invisible. The -1 for opaque surfaces lies below the 0..1 range of alpha.
    p.Float("u_alphaCutoff", m._renderMode == RenderMode::Cutout ? m._alphaCutoff : transparentPass ? 0.002f : -1.0f);
    p.Int("u_lit", m._shader == MaterialShader::Lit ? 1 : 0);
    p.Float("u_smoothness", std::clamp(m._smoothness, 0.0f, 1.0f));
    p.Int("u_shadows", shadowsOn && item.renderer->_receiveShadows ? 1 : 0);
    SetFogUniforms(p, m._renderMode == RenderMode::Additive);
    Bind(m.GetTexture());
    // Set for every item, because the previous one may have left culling the other way.
    if (m._doubleSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    // The opaque pass relies on RenderCamera having turned blending off. The separate alpha
    // factors keep a covered target opaque: alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the
    // colour factors would give 0.25 + 0.5 = 0.75.
    if (transparentPass) {
        glEnable(GL_BLEND);
        if (m._renderMode == RenderMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.sub.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(item.sub.firstIndex) * sizeof(uint32_t)));
    ++stats->drawCalls;
    stats->triangles += item.sub.indexCount / 3;
}

// Runs after the opaque surfaces, so that the depth test can reject sky pixels they already cover.
// Depth writes are off meanwhile, and the usual depth state is restored for what follows.
void GlRenderer::Impl::DrawSky(const Camera& camera, const Material& m) {
    Use(sky);
    sky.Mat4("u_invViewProj", glm::inverse(viewProj));
    sky.Vec3("u_cameraPos", cameraPos);
    sky.Vec3("u_top", Rgb(m._skyTopColor));
    sky.Vec3("u_horizon", Rgb(m._skyHorizonColor));
    sky.Vec3("u_bottom", Rgb(m._skyBottomColor));
    sky.Float("u_exponent", m._skyExponent);
    Light* sun = Light::Sun();
    // The light's direction points away from the sun, so it is negated to point towards it.
    sky.Vec3("u_sunDir", sun ? -sun->Direction() : glm::vec3(0, 1, 0));
    // A pixel would belong to the sun's disc when the cosine of its angle to the sun reaches this
    // value. A size of 2 degrees gives about 0.9994; 2.0 is beyond any cosine and so stands for no
    // disc.
    sky.Float("u_sunCos", sun && m._sunSize > 0 ? std::cos(glm::radians(m._sunSize)) : 2.0f);
    sky.Vec3("u_sunColor", Rgb(m._sunColor) * (sun ? Rgb(sun->_color) : glm::vec3(1)));
    glDisable(GL_CULL_FACE);
    // Depth is cleared to 1, and GL_LESS would reject a fragment lying exactly at that far limit.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // Three vertices without any vertex data; the shader has to work out their positions itself.
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    ++stats->drawCalls;
}

// Draws and empties the collected vertices with the program, texture and blending the caller has
// set. With nothing collected it does nothing, so it may be called freely between batches.
void GlRenderer::Impl::FlushSprites(GLenum mode) {
    if (sprites.empty()) return;
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    size_t bytes = sprites.size() * sizeof(SpriteVertex);
    if (bytes > spriteCapacity) {
        // At least doubling keeps reallocations rare as the count creeps up. With room for 1000
        // bytes, a need of 1200 allocates 2000, while a need of 5000 allocates exactly 5000.
        spriteCapacity = std::max(bytes, spriteCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), sprites.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(sprites.size()));
    ++stats->drawCalls;
    sprites.clear();
}

// Turns a system's particles into quads facing the camera and draws them in one call. All of them
// share the system's material, or the default particle material when it has none.
void GlRenderer::Impl::DrawParticles(const ParticleSystem& ps, const Camera& camera) {
    if (ps.Particles().empty()) return;
    const auto& settings = ps.Settings();
    const Material& m = settings._material ? *settings._material : *Material::DefaultParticle();
    glm::vec3 right = camera.GetTransform()->Right();
    glm::vec3 up = camera.GetTransform()->Up();
    struct Item { glm::vec3 p; float d; const Particle* particle; };
    std::vector<Item> items;
    items.reserve(ps.Particles().size());
    for (const Particle& p : ps.Particles()) {
        glm::vec3 w = ps.WorldPosition(p);
        items.push_back({w, glm::dot(w - cameraPos, camera.GetTransform()->Forward()), &p});
    }
    // Ordinary blending depends on order, so those particles go far to near. Adding colours gives
    // the same sum in any order, which saves the sort.
    if (m._renderMode != RenderMode::Additive)
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.d > b.d; });
    glm::vec4 tint = Rgba(m._color);
    for (const Item& it : items) {
        float size = ps.ParticleSize(*it.particle) * 0.5f;
        if (size <= 0) continue;
        glm::vec4 color = Rgba(ps.ParticleColor(*it.particle)) * tint;
        float a = glm::radians(it.particle->rotation);
        // Half the quad's width and height, turned by the particle's rotation within the camera's
        // plane. At 90 degrees r points along the camera's up and u along its left.
        glm::vec3 r = (right * std::cos(a) + up * std::sin(a)) * size;
        glm::vec3 u = (up * std::cos(a) - right * std::sin(a)) * size;
        SpriteVertex v0{it.p - r - u, {0, 0}, color}, v1{it.p + r - u, {1, 0}, color};
        SpriteVertex v2{it.p + r + u, {1, 1}, color}, v3{it.p - r + u, {0, 1}, color};
        sprites.insert(sprites.end(), {v0, v1, v2, v0, v2, v3});
    }
    stats->particles += static_cast<int>(items.size());
    // The vertices must not stay behind, or the next flush would draw them as part of something
    // else.
    if (!cameraSprite) {
        sprites.clear();
        return;
    }
    Program& sprite = *cameraSprite;
    Use(sprite);
    sprite.Mat4("u_viewProj", viewProj);
    sprite.Vec3("u_cameraPos", cameraPos);
    sprite.Float("u_alphaCutoff", m._renderMode == RenderMode::Cutout ? m._alphaCutoff : 0.002f);
    SetFogUniforms(sprite, m._renderMode == RenderMode::Additive);
    Bind(m.GetTexture() ? m.GetTexture() : Texture::SoftDot());
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    if (m._renderMode == RenderMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are still tested against the scene's depth but do not write it, so overlapping
    // quads do not cut each other out.
    glDepthMask(GL_FALSE);
    FlushSprites(GL_TRIANGLES);
}

// Draws the debug lines whose depthTest flag matches. RenderCamera calls it twice, so lines that
// ignore depth come last and show through everything.
void GlRenderer::Impl::DrawLines(bool depthTested) {
    for (const DebugLine& l : DebugDraw::Lines()) {
        if (l.depthTest != depthTested) continue;
        glm::vec4 c = Rgba(l.color);
        sprites.push_back({l.from, {0, 0}, c});
        sprites.push_back({l.to, {0, 0}, c});
    }
    if (sprites.empty()) return;
    stats->debugLines += static_cast<int>(sprites.size() / 2);
    // The variant without fog, so distant lines keep their colour. Init fails if this program
    // cannot be built, so it exists here.
    Program& sprite = spritePrograms[0];
    Use(sprite);
    sprite.Mat4("u_viewProj", viewProj);
    sprite.Vec3("u_cameraPos", cameraPos);
    sprite.Float("u_alphaCutoff", -1.0f);
    Bind(nullptr);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (depthTested) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    FlushSprites(GL_LINES);
    // Depth testing is restored but depth writes stay off; RenderCamera turns them on again before
    // it clears.
    glEnable(GL_DEPTH_TEST);
}

// Draws the quads over the finished frame in pixels, origin bottom-left. Without a depth test,
// later quads cover earlier ones, so their order must be kept.
void GlRenderer::Impl::DrawOverlay(int width, int height) {
    const auto& quads = OverlayDraw::Quads();
    if (quads.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Program& sprite = spritePrograms[0];
    Use(sprite);
    sprite.Mat4("u_viewProj", glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
    sprite.Vec3("u_cameraPos", glm::vec3(0));
    sprite.Float("u_alphaCutoff", -1.0f);
    const Texture* bound = nullptr;
    bool first = true;
    for (const OverlayQuad& q : quads) {
        const Texture* t = q.texture ? q.texture.get() : Texture::White().get();
        // Neighbouring quads with the same texture share a draw call. Textures A, A, B, A take
        // three calls, since grouping both runs of A would change what covers what.
        if (first || t != bound) {
            // The vertices collected so far belong to the old texture, so they have to be drawn
            // before the new one is bound.
            FlushSprites(GL_TRIANGLES);
            Bind(q.texture);
            bound = t;
            first = false;
        }
        glm::vec4 c = Rgba(q.color);
        float x0 = q.rect.x, y0 = q.rect.y, x1 = q.rect.x + q.rect.z, y1 = q.rect.y + q.rect.w;
        float u0 = q.uvRect.x, v0 = q.uvRect.y, u1 = q.uvRect.x + q.uvRect.z, v1 = q.uvRect.y + q.uvRect.w;
        SpriteVertex a{{x0, y0, 0}, {u0, v0}, c}, b{{x1, y0, 0}, {u1, v0}, c};
        SpriteVertex d{{x1, y1, 0}, {u1, v1}, c}, e{{x0, y1, 0}, {u0, v1}, c};
        sprites.insert(sprites.end(), {a, b, d, a, d, e});
    }
    FlushSprites(GL_TRIANGLES);
    stats->overlayQuads = static_cast<int>(quads.size());
    glEnable(GL_DEPTH_TEST);
}

// Draws everything one camera shows into its rectangle of the target. The scale converts screen
// pixels to those of the target, which is smaller when the scene is drawn at reduced resolution.
void GlRenderer::Impl::RenderCamera(Camera& camera, glm::vec2 scale, GLint targetFbo) {
    ++stats->cameras;
    const Transform* ct = camera.GetTransform();
    cameraPos = ct->GetPosition();
    viewProj = camera.ProjectionMatrix() * camera.ViewMatrix();
    glm::vec3 forward = ct->Forward();

    // What lies outside the view is left out here rather than clipped by the
    // driver after its vertices were shaded; casters are kept for the shadow
    // pass, which leaves out what lies outside the light's view.
    Frustum view(viewProj);
    std::vector<DrawItem> opaque, transparent, casters;
    for (const Renderer* r : Renderer::All()) {
        if (!r->IsVisible() || !InLayerMask(r, camera._cullingMask)) continue;
        const Mesh* mesh = r->GetDrawMesh();
        const auto& subs = mesh->SubMeshes();
        if (subs.empty()) continue;
        glm::mat4 model = r->GetDrawMatrix();
        Bounds bounds = WorldBounds(*mesh, model);
        bool inView = view.Intersects(bounds);
        // A renderer out of view that casts a shadow is kept, because its shadow may still fall
        // into view.
        if (!inView && !r->_castShadows) {
            ++stats->culled;
            continue;
        }
        float distance = glm::dot(glm::vec3(model[3]) - cameraPos, forward);
        // A renderer without materials is still drawn once, with the default material, which also
        // stands in for empty slots.
        size_t count = std::max<size_t>(1, r->_materials.size());
        for (size_t i = 0; i < count; ++i) {
            const Material* m = i < r->_materials.size() && r->_materials[i] ? r->_materials[i].get() : Material::Default().get();
            if (m->_shader == MaterialShader::Skybox) continue;
            // Materials beyond the last submesh draw that submesh again: with two submeshes and
            // three materials, the third is layered over the second submesh.
            DrawItem item{r, mesh, m, model, subs[std::min(i, subs.size() - 1)], distance, bounds};
            // Transparent surfaces are not added to the casters, so they throw no shadow.
            if (m->IsTransparent()) {
                if (inView) transparent.push_back(item);
            } else {
                if (inView) opaque.push_back(item);
                if (r->_castShadows) casters.push_back(item);
            }
        }
        if (!inView) ++stats->culled;
    }
    ShadowPass(camera, casters);

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(targetFbo));
    // Position and size are scaled alike: the right half of a 1920 by 1080 screen, (960, 0, 960,
    // 1080), becomes (480, 0, 480, 540) at a scale of 0.5.
    glm::vec4 rect = camera.PixelRect() * glm::vec4(scale, scale);
    GLint x = static_cast<GLint>(std::lround(rect.x)), y = static_cast<GLint>(std::lround(rect.y));
    GLsizei w = static_cast<GLsizei>(std::lround(rect.z)), h = static_cast<GLsizei>(std::lround(rect.w));
    glViewport(x, y, w, h);
    // Clearing ignores the viewport. Without the scissor rectangle, a camera in a corner of the
    // screen would wipe what earlier cameras drew elsewhere.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // Clearing depth has no effect while depth writes are off, and the previous camera's debug
    // lines may have left them so.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    auto skybox = RenderSettings::GetSkybox();
    bool drawSky = camera._clearFlags == CameraClearFlags::Skybox && skybox && skybox->_shader == MaterialShader::Skybox;
    switch (camera._clearFlags) {
    case CameraClearFlags::Skybox:
    // The background colour is cleared in skybox mode as well; it is what shows when there is no
    // usable skybox material.
    case CameraClearFlags::SolidColor: {
        Color bg = camera._backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case CameraClearFlags::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
    }

    FogMode mode = RenderSettings::GetFogMode();
    fog = RenderSettings::GetFog()
              ? glm::vec4(mode == FogMode::Linear ? 1.0f : mode == FogMode::Exponential ? 2.0f : 3.0f,
                          RenderSettings::GetFogDensity(), RenderSettings::GetFogStartDistance(),
                          RenderSettings::GetFogEndDistance())
              : glm::vec4(0);

    // Opaque: by queue, then near to far so hidden pixels are not shaded.
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->_renderQueue != b.material->_renderQueue) return a.material->_renderQueue < b.material->_renderQueue;
        return a.distance < b.distance;
    });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    Light* sun = Light::Sun();
    bool fogOn = fog.x > 0;
    // Picked per camera from the fog value set just above, which has to be known by now.
    cameraSurface = Surface(fogOn);
    cameraSprite = Sprite(fogOn);
    if (cameraSurface) {
        Program& surface = *cameraSurface;
        Use(surface);
        surface.Mat4("u_viewProj", viewProj);
        surface.Mat4("u_lightViewProj", lightViewProj);
        surface.Vec3("u_cameraPos", cameraPos);
        // Without a sun the light colour is black, so only ambient light and emission remain and
        // the direction does not matter.
        surface.Vec3("u_lightDir", sun ? sun->Direction() : glm::vec3(0, -1, 0));
        surface.Vec3("u_lightColor", sun ? Rgb(sun->_color) * sun->_intensity : glm::vec3(0));
        surface.Vec3("u_ambient", Rgb(RenderSettings::GetAmbientLight()));
        surface.Float("u_shadowStrength", shadowStrength);
        surface.Float("u_shadowNormalOffset", shadowNormalOffset);
        // Spacing of the shadow samples in texture coordinates: two texels for soft shadows, about
        // 0.002 at 1024 texels. Zero puts the samples on one spot, which gives hard edges.
        surface.Float("u_shadowTexel", sun && sun->_shadows == LightShadows::Soft ? 2.0f / std::max(1, shadowSize) : 0.0f);
    }
    // Bound once per camera on its own unit. Unit 0 is made active again because boundTexture
    // describes that unit only.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTex);
    glActiveTexture(GL_TEXTURE0);
    for (const DrawItem& item : opaque) DrawSurface(item, false);

    if (drawSky) DrawSky(camera, *skybox);

    // Transparent surfaces and particle systems, far to near.
    // A renderer's sorting order comes before distance (decals stacked on one plane).
    struct Blend { int order; float distance; const DrawItem* item; const ParticleSystem* particles; };
    std::vector<Blend> blended;
    // The pointers into transparent hold because that vector does not change any more.
    for (const DrawItem& t : transparent) blended.push_back({t.renderer->GetSortingOrder(), t.distance, &t, nullptr});
    for (const ParticleSystem* ps : ParticleSystem::All())
        if (ps->IsActiveAndEnabled() && ps->ParticleCount() > 0 && InLayerMask(ps, camera._cullingMask))
            blended.push_back({0, glm::dot(ps->GetTransform()->GetPosition() - cameraPos, forward), nullptr, ps});
    // A surface of order 1 at distance 5 is drawn after one of order 0 at distance 2. Particle
    // systems count as order 0, and on full ties surfaces come before particles, since the sort is
    // stable.
    std::stable_sort(blended.begin(), blended.end(), [](const Blend& a, const Blend& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    // Blended things are hidden by opaque ones in front of them but must not hide each other
    // through the depth buffer.
    glDepthMask(GL_FALSE);
    for (const Blend& b : blended) {
        if (b.item) {
            DrawSurface(*b.item, true);
        } else {
            DrawParticles(*b.particles, camera);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    DrawLines(true);
    DrawLines(false);
    glDisable(GL_SCISSOR_TEST);
}

// ---------------------------------------------------------------- public

std::unique_ptr<GlRenderer> GlRenderer::Create(bool cheapShadowFilter) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    r->_impl = std::make_unique<Impl>();
    // Set before Init, as later drawing counts through this pointer. It points into the
    // GlRenderer, whose address stays fixed on the heap.
    r->_impl->stats = &r->_stats;
    r->_impl->cheapShadows = cheapShadowFilter;
    if (!r->_impl->Init()) {
        r->_impl->Release();
        return nullptr;
    }
    return r;
}

GlRenderer::~GlRenderer() {
    if (_impl) _impl->Release();
}

bool GlRenderer::IsEs() const { return _impl->es; }

// Takes effect at the next shadow pass, which reallocates the map when the size differs. Zero or
// less turns shadows off.
void GlRenderer::SetShadowMapSize(int texels) { _impl->shadowSize = std::clamp(texels, 0, 8192); }
void GlRenderer::SetCheapShadowFilter(bool cheap) {
    if (_impl->cheapShadows == cheap) return;
    _impl->cheapShadows = cheap;
    _impl->DropSurfacePrograms(); // built again with the other filter
}
// Below 1 the cameras draw into a smaller buffer that is stretched to the target, while the
// overlay keeps full resolution.
void GlRenderer::SetRenderScale(float scale) { _impl->renderScale = std::clamp(scale, 0.25f, 1.0f); }
float GlRenderer::RenderScale() const { return _impl->renderScale; }

// Draws into whichever frame buffer is bound when it is called and leaves that one bound. The
// statistics start from zero each time.
void GlRenderer::RenderFrame(int width, int height) {
    Impl& d = *_impl;
    d.FreeReleased();
    _stats = RenderStats{};
    // Whatever drew since the last frame (the tuning overlay) bound its own.
    d.ForgetBindings();
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    auto cameras = Camera::AllCameras();
    if (cameras.empty()) {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Rounded, and at least 1 so that a tiny window still gives a valid buffer: 1920 by 1080 at
    // 0.75 becomes 1440 by 810.
    int sceneWidth = std::max(1, static_cast<int>(std::lround(width * d.renderScale)));
    int sceneHeight = std::max(1, static_cast<int>(std::lround(height * d.renderScale)));
    GLint targetSamples = 0;
    // GL does not allow a stretching blit into a multisampled frame buffer, so such a target is
    // drawn at full resolution.
    if (d.renderScale < 1 && !cameras.empty()) glGetIntegerv(GL_SAMPLE_BUFFERS, &targetSamples);
    bool scaled = d.renderScale < 1 && !cameras.empty() && targetSamples == 0 && d.EnsureSceneBuffer(sceneWidth, sceneHeight);
    if (scaled) {
        // Parts no camera covers would show the last frame's scene.
        glBindFramebuffer(GL_FRAMEBUFFER, d.sceneFbo);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, sceneWidth, sceneHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Taken from the rounded sizes rather than renderScale, so that a full-screen camera fills the
    // buffer exactly: a width of 101 at 0.5 rounds to 51, a factor of about 0.505.
    glm::vec2 scale = scaled ? glm::vec2(sceneWidth, sceneHeight) / glm::vec2(width, height) : glm::vec2(1);
    for (Camera* c : cameras) d.RenderCamera(*c, scale, scaled ? static_cast<GLint>(d.sceneFbo) : target);
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.sceneFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
        // A blit to the target obeys the scissor test, which RenderCamera turned off at its end.
        // Only colour is copied, as the overlay drawn next does not use depth.
        glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        _stats.renderScale = d.renderScale;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    d.DrawOverlay(width, height);
    glBindVertexArray(0);
}

// Reads from the frame buffer bound for reading, so it should be called while the finished frame
// is still there. Rows come bottom first, as GL stores them. Returns false for an empty size.
bool GlRenderer::ReadPixels(int width, int height, Image& out) const {
    if (width <= 0 || height <= 0) return false;
    out = Image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    // Blending and clearing can leave other alpha values in the target; the picture is made fully
    // opaque.
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    // GL keeps an error until it is asked for, so one raised by an earlier call also makes this
    // return false.
    return glGetError() == GL_NO_ERROR;
}

} // namespace engine
