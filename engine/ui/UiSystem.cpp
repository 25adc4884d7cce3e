#include "engine/ui/UiSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGlRenderer.h"

#include <SDL2/SDL_video.h>

#include <algorithm>

namespace engine {
namespace {

struct State {
    Runtime* runtime = nullptr;
    UiDrawList list;
    bool drawingEnabled = true;
    bool drew = false;
    std::unique_ptr<UiGlRenderer> gl;
    void* glContext = nullptr;
};

State& S() {
    static State s;
    return s;
}

void OnRuntimeReset() {
    State& s = S();
    s.runtime = nullptr;
    s.list.Clear();
    EventSystem::Reset();
    SafeArea::Reset();
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Sorting canvases (roots and canvases that override sorting) bottom first.
std::vector<Canvas*> SortingCanvases() {
    // Each key once: a key walks up to the root canvas.
    std::vector<std::pair<long long, Canvas*>> keyed;
    for (Canvas* c : Canvas::All())
        if ((c->GetOverrideSorting() || c->IsRootCanvas()) && c->IsVisible()) keyed.emplace_back(c->SortKey(), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> roots;
    roots.reserve(keyed.size());
    for (auto& [key, c] : keyed) roots.push_back(c);
    return roots;
}

} // namespace

void UiSystem::Visit(Transform* t, Canvas* sorting, Canvas* nearest, float alpha, bool blocks, bool isRoot) {
    SceneObject* o = t->GetSceneObject();
    if (!o->IsActiveInHierarchy()) return;
    const auto& components = o->Components();
    for (auto& c : components) {
        if (c->IsDestroyed()) continue;
        if (auto* canvas = ComponentCast<Canvas>(c.get())) {
            if (!isRoot) {
                if (!canvas->IsEnabled() || canvas->GetOverrideSorting()) return; // hidden, or sorted on its own
                nearest = canvas;
            }
        } else if (auto* group = ComponentCast<CanvasGroup>(c.get())) {
            if (!group->IsEnabled()) continue;
            if (group->GetIgnoreParentGroups()) {
                alpha = group->GetAlpha();
                blocks = group->GetBlocksRaycasts();
            } else {
                alpha *= group->GetAlpha();
                blocks = blocks && group->GetBlocksRaycasts();
            }
        } else if (auto* layout = ComponentCast<LayoutGroup>(c.get())) {
            if (layout->IsEnabled()) layout->CheckChildrenChanged();
        }
    }
    for (auto& c : components) {
        auto* g = ComponentCast<Graphic>(c.get());
        if (!g || g->IsDestroyed() || !g->IsEnabled()) continue;
        g->_canvas = nearest;
        g->_sortingCanvas = sorting;
        g->_depth = static_cast<int>(sorting->_graphics.size());
        g->_groupAlpha = alpha;
        g->_groupBlocks = blocks;
        sorting->_graphics.push_back(g);
    }
    for (Transform* child : t->Children()) Visit(child, sorting, nearest, alpha, blocks, false);
}

void UiSystem::CollectGraphics() {
    for (Canvas* c : Canvas::All()) c->_graphics.clear();
    for (Canvas* root : SortingCanvases()) {
        Transform* parent = root->GetTransform()->GetParent();
        float alpha = parent ? CanvasGroup::EffectiveAlpha(parent) : 1.0f;
        bool blocks = parent ? CanvasGroup::AllowsRaycasts(parent) : true;
        Visit(root->GetTransform(), root, root, alpha, blocks, true);
    }
}

void UiSystem::UpdateTints(float dt) {
    for (Canvas* c : Canvas::All())
        for (Graphic* g : c->_graphics) g->UpdateTint(dt);
}

void UiSystem::BuildList(UiDrawList& list) {
    list.Clear();
    for (Canvas* root : SortingCanvases()) {
        glm::mat4 viewProjection = root->GetViewProjection();
        Rect viewport = root->GetPixelRect();
        bool newView = true;
        const auto& graphics = root->_graphics;
        for (size_t gi = 0; gi < graphics.size(); ++gi) {
            Graphic* g = graphics[gi];
            const UiMesh& mesh = g->GetMesh();
            if (mesh.Empty()) continue;
            Color color = g->GetDrawColor();
            if (color.a <= 0.001f) continue;
            std::shared_ptr<Texture> texture = g->GetMainTexture();
            // A plain colour can sample any font atlas's white texel, so it
            // joins the text batch before or after it instead of breaking it.
            bool plain = !texture;
            if (plain) {
                if (!newView && Font::IsAtlas(list.batches.back().texture.get())) {
                    texture = list.batches.back().texture;
                } else {
                    for (size_t next = gi + 1; next < graphics.size() && !texture; ++next) {
                        std::shared_ptr<Texture> t = graphics[next]->GetMainTexture();
                        if (!t) continue;
                        if (Font::IsAtlas(t.get())) texture = t;
                        break;
                    }
                    if (!texture) texture = Texture::White();
                }
            }
            glm::vec2 whiteUv = Font::IsAtlas(texture.get()) ? Font::WhiteUv() : glm::vec2(0.5f);
            if (newView || list.batches.back().texture != texture) {
                UiDrawBatch batch;
                batch.texture = texture;
                batch.viewProjection = viewProjection;
                batch.viewport = viewport;
                batch.firstIndex = static_cast<uint32_t>(list.indices.size());
                list.batches.push_back(std::move(batch));
                newView = false;
            }
            glm::mat4 m = g->GetTransform()->LocalToWorldMatrix();
            uint32_t base = static_cast<uint32_t>(list.vertices.size());
            for (const UiMeshVertex& v : mesh.vertices) {
                UiVertex out;
                out.position = glm::vec3(m * glm::vec4(v.position, 0, 1));
                out.uv = plain ? whiteUv : v.uv;
                Color c = v.color * color;
                out.color[0] = ToByte(c.r);
                out.color[1] = ToByte(c.g);
                out.color[2] = ToByte(c.b);
                out.color[3] = ToByte(c.a);
                list.vertices.push_back(out);
            }
            for (uint32_t i : mesh.indices) list.indices.push_back(base + i);
            list.batches.back().indexCount += static_cast<uint32_t>(mesh.indices.size());
            list.graphics.push_back(g);
        }
    }
}

void UiSystem::BuildListWithAtlases(UiDrawList& list) {
    // A font atlas that filled up mid-build is cleared; build once more so
    // every text samples the new atlas.
    for (int attempt = 0; attempt < 2; ++attempt) {
        unsigned resets = Font::AtlasResetCount();
        BuildList(list);
        if (Font::AtlasResetCount() == resets) break;
    }
    Font::FlushAtlases();
}


void UiSystem::EnsureAttached() {
    static bool listening = false;
    if (!listening) {
        listening = true;
        Runtime::AddResetListener(OnRuntimeReset);
    }
    if (!Runtime::Exists()) return;
    Runtime& runtime = Runtime::Current();
    if (S().runtime == &runtime) return;
    S().runtime = &runtime;
    runtime.AddHook(Phase::Input, [] { RunInputStep(); }, kInputHookOrder);
    runtime.AddHook(Phase::Render, [] { RunRenderStep(); }, kRenderHookOrder);
}

void UiSystem::UpdateCanvases() {
    std::vector<Canvas*> canvases = Canvas::All();
    for (Canvas* c : canvases)
        if (c->IsRootCanvas()) c->UpdateRootRect();
    SafeAreaFitter::ApplyAll();
    CollectGraphics();
    LayoutRebuilder::PerformPendingRebuilds();
}

const UiDrawList& UiSystem::BuildDrawList() {
    UpdateCanvases();
    BuildListWithAtlases(S().list);
    return S().list;
}

const UiDrawList& UiSystem::LastDrawList() { return S().list; }

void UiSystem::SetDrawingEnabled(bool enabled) { S().drawingEnabled = enabled; }
bool UiSystem::DrewLastFrame() { return S().drew; }

void UiSystem::ReleaseGpuResources() {
    S().gl.reset();
    S().glContext = nullptr;
}

void UiSystem::RunInputStep() { EventSystem::ProcessEngineInput(); }

void UiSystem::RunRenderStep() {
    State& s = S();
    UpdateCanvases();
    Selectable::UpdateAllVisualStates();
    UpdateTints(Time::UnscaledDeltaTime());
    s.drew = false;
    // Headless or minimised: nobody sees the triangles, so they are not built
    // (BuildDrawList still builds them on request).
    if (!s.drawingEnabled) return;
    void* context = SDL_GL_GetCurrentContext();
    if (!context) return;
    BuildListWithAtlases(s.list);
    if (s.glContext != context) {
        // A new context: the old one's objects went with it.
        if (s.gl) s.gl->Abandon();
        s.gl = UiGlRenderer::Create();
        s.glContext = context;
    }
    if (!s.gl) return;
    s.gl->Draw(s.list);
    s.drew = true;
}

} // namespace engine
