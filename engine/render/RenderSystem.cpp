/*
 * Hangs particle updates, drawing and end-of-frame clearing on a runtime's phases, and passes
 * drawing and read-back on to a renderer that may be absent. Without one, effects still advance,
 * drawing does nothing, reads return false and the statistics stay at zero.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/OverlayDraw.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
RenderSystem* g_current = nullptr;
const RenderStats kNoStats{};
} // namespace

// `_previous` takes the current system before the body replaces it, so the destructor can put it
// back.
RenderSystem::RenderSystem(Runtime& runtime, bool graphics, bool cheapShadowFilter) : _runtime(&runtime), _previous(g_current) {
    if (graphics) _renderer = GlRenderer::Create(cheapShadowFilter);
    _hooks[0] = runtime.AddHook(Phase::Render, [] { ParticleSystem::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime()); }, -100);
    _hooks[1] = runtime.AddHook(Phase::Render, [this] {
        // The switch is tested only here, so a direct RenderFrame or Capture still draws while it
        // is off.
        if (_drawing) RenderFrame();
    }, 0);
    _hooks[2] = runtime.AddHook(Phase::EndOfFrame, [] {
        DebugDraw::EndFrame(Time::GameTime());
        OverlayDraw::Clear();
    }, 100);
    g_current = this;
}

RenderSystem::~RenderSystem() {
    // The runtime may already be gone or replaced; comparing addresses first avoids calling
    // through a stale pointer.
    if (Runtime::Exists() && &Runtime::Current() == _runtime)
        for (int id : _hooks) _runtime->RemoveHook(id);
    if (g_current == this) g_current = _previous;
}

RenderSystem* RenderSystem::Current() { return g_current; }

void RenderSystem::RenderFrame() {
    if (_renderer) _renderer->RenderFrame(Screen::Width(), Screen::Height());
}

bool RenderSystem::ReadPixels(Image& out) const {
    return _renderer && _renderer->ReadPixels(Screen::Width(), Screen::Height(), out);
}

bool RenderSystem::Capture(Image& out) {
    if (!_renderer) return false;
    RenderFrame();
    return ReadPixels(out);
}

const RenderStats& RenderSystem::Stats() const { return _renderer ? _renderer->Stats() : kNoStats; }

} // namespace engine
