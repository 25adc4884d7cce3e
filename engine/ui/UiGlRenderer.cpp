/*
 * Draws a finished UiDrawList with one shader program, one vertex array and two buffers that are
 * refilled on each draw. Create builds these objects or returns null; Draw uploads the geometry
 * and issues one call per non-empty batch, getting its texture from TextureFor. Textures are
 * cached by Uid with a weak reference to their owner, so the cache keeps no Texture alive and a
 * periodic sweep deletes the leftovers. A zero _program means there are no GL objects, and then
 * Draw and the destructor do nothing.
 */
#include "engine/ui/UiGlRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <string>

namespace engine {
namespace {

// Has no #version line, since Create puts one in front. Locations 0, 1 and 2 must match the
// attribute pointers set up there.
const char* kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kFragmentBody = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Returns 0 after logging a failure and deleting the shader; otherwise the caller owns the shader.
GLuint Compile(GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("UI shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<UiGlRenderer> UiGlRenderer::Create() {
    bool es = !epoxy_is_desktop_gl();
    // GLSL wants #version before anything else, so the header goes in front of the shared bodies.
    // GLES fragment shaders also have no default float precision and need one declared.
    std::string header = es ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
    GLuint vs = Compile(GL_VERTEX_SHADER, header + kVertexBody);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + kFragmentBody);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return nullptr;
    }
    std::unique_ptr<UiGlRenderer> r(new UiGlRenderer());
    r->_program = glCreateProgram();
    glAttachShader(r->_program, vs);
    glAttachShader(r->_program, fs);
    glLinkProgram(r->_program);
    // The linked program keeps what it needs: attached shaders are only marked for deletion and go
    // with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(r->_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(r->_program, sizeof log, nullptr, log);
        Log::Error(std::string("UI shader does not link: ") + log);
        // The destructor of r deletes the program here; the buffer and array names are still 0,
        // which GL ignores.
        return nullptr;
    }
    r->_uViewProjection = glGetUniformLocation(r->_program, "uViewProjection");
    r->_uTexture = glGetUniformLocation(r->_program, "uTexture");
    glGenVertexArrays(1, &r->_vao);
    glGenBuffers(1, &r->_vbo);
    glGenBuffers(1, &r->_ibo);
    // The vertex array records the index buffer binding and, for each attribute, the array buffer
    // bound at the time of the pointer call, so the binds must come before the pointers.
    glBindVertexArray(r->_vao);
    glBindBuffer(GL_ARRAY_BUFFER, r->_vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->_ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return r;
}

UiGlRenderer::~UiGlRenderer() {
    if (!_program) return;
    for (auto& [uid, t] : _textures) glDeleteTextures(1, &t.id);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteVertexArrays(1, &_vao);
    glDeleteProgram(_program);
}

void UiGlRenderer::Abandon() {
    // With _program at 0 the destructor makes no GL calls and Draw returns at once, so drawing
    // again takes a new renderer from Create.
    _textures.clear();
    _program = _vao = _vbo = _ibo = 0;
}

unsigned UiGlRenderer::TextureFor(const std::shared_ptr<Texture>& texture) {
    // Adds an entry with id 0 for a texture not met before, which then fails the test below and is
    // uploaded.
    GpuTexture& gpu = _textures[texture->Uid()];
    if (gpu.id && gpu.version == texture->Version()) return gpu.id;
    if (!gpu.id) glGenTextures(1, &gpu.id);
    gpu.version = texture->Version();
    gpu.owner = texture;
    const Image& image = texture->GetImage();
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows are stored bottom first, as GL wants them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; GL's default
    // would leave the texture incomplete.
    GLint filter = texture->filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return gpu.id;
}

void UiGlRenderer::DropExpiredTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void UiGlRenderer::Draw(const UiDrawList& list) {
    if (!_program) return;
    // Counted before the check for an empty list, so calls with nothing to draw still bring the
    // next sweep closer.
    if (++_frames % 300 == 0) DropExpiredTextures();
    if (list.batches.empty()) return;
    // These three switches are put back at the end. Blending is left on, and the viewport stays
    // that of the last batch drawn.
    GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    GLboolean cull = glIsEnabled(GL_CULL_FACE);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glUniform1i(_uTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(UiVertex), list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.indices.size() * sizeof(uint32_t), list.indices.data(), GL_STREAM_DRAW);
    // Mirrors GL's blend switch, so it is touched only when a batch differs from the one before.
    bool blending = true;
    for (const UiDrawBatch& b : list.batches) {
        if (b.indexCount == 0) continue;
        glViewport(static_cast<GLint>(b.viewport.x), static_cast<GLint>(b.viewport.y), static_cast<GLsizei>(b.viewport.width),
                   static_cast<GLsizei>(b.viewport.height));
        glUniformMatrix4fv(_uViewProjection, 1, GL_FALSE, glm::value_ptr(b.viewProjection));
        glBindTexture(GL_TEXTURE_2D, TextureFor(b.texture));
        if (b.blend != blending) {
            if (b.blend) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
            blending = b.blend;
        }
        // firstIndex counts indices while GL wants a byte offset: index 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
    }
    if (!blending) glEnable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (depth) glEnable(GL_DEPTH_TEST);
    if (cull) glEnable(GL_CULL_FACE);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

} // namespace engine
