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
#include <cmath>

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

// Below this many pixels an opaque plain colour stays in the blended batch:
// the draw call it would add costs more than blending it.
constexpr double kOpaqueBatchMinPixels = 128.0 * 128.0;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.XMin() >= outer.XMin() && inner.YMin() >= outer.YMin() && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

struct ScreenCover {
    double pixels = 0;          ///< triangle areas clipped to the viewport (overlaps counted twice)
    bool coversViewport = false; ///< a single axis-aligned rectangle over all of it
};

// Triangle areas in frame-buffer pixels. Vertices are clamped to the
// viewport, which clips axis-aligned rectangles exactly and others roughly:
// the figure is for the report and a batching choice, not for correctness.
ScreenCover Cover(const std::vector<UiVertex>& vertices, const std::vector<uint32_t>& indices, const glm::mat4& viewProjection,
                  const Rect& viewport) {
    ScreenCover cover;
    std::vector<glm::vec2> px;
    px.reserve(vertices.size());
    bool inFront = true;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const UiVertex& v : vertices) {
        glm::vec4 clip = viewProjection * glm::vec4(v.position, 1);
        if (clip.w <= 0) {
            inFront = false;
            break;
        }
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        glm::vec2 p(viewport.x + (ndc.x * 0.5f + 0.5f) * viewport.width, viewport.y + (ndc.y * 0.5f + 0.5f) * viewport.height);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        px.push_back(glm::clamp(p, viewport.Min(), viewport.Max()));
    }
    if (!inFront) return cover;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        glm::vec2 a = px[indices[i]], b = px[indices[i + 1]], c = px[indices[i + 2]];
        cover.pixels += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    if (vertices.size() == 4 && indices.size() == 6 && lo.x <= viewport.XMin() && lo.y <= viewport.YMin() && hi.x >= viewport.XMax() &&
        hi.y >= viewport.YMax()) {
        // Four corners on the box's edges and two triangles filling it: a rectangle.
        constexpr float eps = 0.01f;
        auto onEdge = [&](float v, float a, float b) { return std::abs(v - a) < eps || std::abs(v - b) < eps; };
        bool rectangle = true;
        for (const UiVertex& v : vertices) {
            glm::vec4 clip = viewProjection * glm::vec4(v.position, 1);
            glm::vec2 ndc = glm::vec2(clip) / clip.w;
            glm::vec2 p(viewport.x + (ndc.x * 0.5f + 0.5f) * viewport.width, viewport.y + (ndc.y * 0.5f + 0.5f) * viewport.height);
            rectangle = rectangle && onEdge(p.x, lo.x, hi.x) && onEdge(p.y, lo.y, hi.y);
        }
        // The two triangles must share a diagonal, or they are one half twice.
        std::vector<uint32_t> shared;
        for (int i = 0; i < 3; ++i)
            for (int j = 3; j < 6; ++j)
                if (indices[i] == indices[j]) shared.push_back(indices[i]);
        bool diagonal = shared.size() == 2 && std::abs(px[shared[0]].x - px[shared[1]].x) > eps &&
                        std::abs(px[shared[0]].y - px[shared[1]].y) > eps;
        double box = static_cast<double>(viewport.width) * viewport.height;
        cover.coversViewport = rectangle && diagonal && cover.pixels >= box - 1.0;
    }
    return cover;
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
    std::vector<UiVertex> out;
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
            std::shared_ptr<Texture> texture = g->GetMainTexture();
            bool plain = !texture;

            // What reaches the screen: a graphic whose every vertex rounds to
            // alpha 0 (its colour, its vertices or a canvas group) changes no
            // pixel, so it costs no fill.
            glm::mat4 m = g->GetTransform()->LocalToWorldMatrix();
            out.clear();
            bool anyVisible = false, allOpaque = true;
            for (const UiMeshVertex& v : mesh.vertices) {
                UiVertex o;
                o.position = glm::vec3(m * glm::vec4(v.position, 0, 1));
                o.uv = v.uv;
                Color c = v.color * color;
                o.color[0] = ToByte(c.r);
                o.color[1] = ToByte(c.g);
                o.color[2] = ToByte(c.b);
                o.color[3] = ToByte(c.a);
                anyVisible = anyVisible || o.color[3] > 0;
                allOpaque = allOpaque && o.color[3] == 255;
                out.push_back(o);
            }
            if (!anyVisible) continue;
            ScreenCover cover = Cover(out, mesh.indices, viewProjection, viewport);
            // Only a plain colour is known to be opaque texel by texel; a small
            // one is not worth breaking a batch for.
            bool opaque = plain && allOpaque && cover.pixels >= kOpaqueBatchMinPixels;
            // An opaque rectangle over its whole canvas hides what the UI drew
            // before it, when all of that lies inside the same view.
            if (opaque && cover.coversViewport &&
                std::all_of(list.batches.begin(), list.batches.end(), [&](const UiDrawBatch& b) { return Inside(b.viewport, viewport); })) {
                list.Clear();
                newView = true;
            }

            // A plain colour can sample any font atlas's white texel, so it
            // joins the text batch before or after it instead of breaking it.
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
                glm::vec2 whiteUv = Font::IsAtlas(texture.get()) ? Font::WhiteUv() : glm::vec2(0.5f);
                for (UiVertex& o : out) o.uv = whiteUv;
            }
            if (newView || list.batches.back().texture != texture || list.batches.back().blend == opaque) {
                UiDrawBatch batch;
                batch.texture = texture;
                batch.viewProjection = viewProjection;
                batch.viewport = viewport;
                batch.firstIndex = static_cast<uint32_t>(list.indices.size());
                batch.blend = !opaque;
                list.batches.push_back(std::move(batch));
                newView = false;
            }
            uint32_t base = static_cast<uint32_t>(list.vertices.size());
            list.vertices.insert(list.vertices.end(), out.begin(), out.end());
            for (uint32_t i : mesh.indices) list.indices.push_back(base + i);
            list.batches.back().indexCount += static_cast<uint32_t>(mesh.indices.size());
            list.graphics.push_back(g);
            (opaque ? list.opaquePixels : list.blendedPixels) += cover.pixels;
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
