/*
 * Lights a renderer by giving it emissive clones of its materials and keeps the originals in a
 * table until an unscaled timer restores them. The clones also serve as a mark: a renderer still
 * wearing exactly that list is lit, while any other list means its look was changed meanwhile and
 * must stay.
 */
#include "combat/characters/HitFlash.h"

#include "core/time/DelayManager.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace {
using Materials = std::vector<std::shared_ptr<engine::Material>>;

struct Lit {
    Materials own;
    Materials flashed;
    engine::RoutineHandle end;
};

// By renderer instance; an entry lives only for the flash.
std::unordered_map<int, Lit>& Flashes() {
    static std::unordered_map<int, Lit> flashes;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // A new runtime reuses instance ids.
        engine::Runtime::AddResetListener([] { Flashes().clear(); });
    }
    return flashes;
}
} // namespace

bool HitFlash::IsLit(const engine::Renderer* renderer) {
    if (!renderer) return false;
    auto it = Flashes().find(renderer->GetInstanceID());
    // The lists compare by pointer, so equal-looking materials from elsewhere do not count as the
    // flash.
    return it != Flashes().end() && renderer->GetSharedMaterials() == it->second.flashed;
}

void HitFlash::Play(engine::Renderer* renderer, const engine::Color& emission, float seconds) {
    if (!engine::Object::IsAlive(renderer) || !(seconds > 0) || renderer->GetSharedMaterials().empty()) return;
    const int id = renderer->GetInstanceID();
    auto& flashes = Flashes();
    Materials own = renderer->GetSharedMaterials();
    if (auto it = flashes.find(id); it != flashes.end()) {
        // Still lit: start again from the part's own look, not from the flash.
        if (own == it->second.flashed) own = it->second.own;
        // The old timer finds its entry by id alone; left running, it would end the new flash
        // early.
        if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(it->second.end);
        flashes.erase(it);
    }
    Materials flashed;
    for (const auto& m : own) {
        if (!m) {
            // Empty slots are kept so that the later materials stay at their own index.
            flashed.push_back(m);
            continue;
        }
        // Other renderers may share the material, so the light goes on a clone. Red emission 0.1
        // plus 0.85 gives 0.95.
        std::shared_ptr<engine::Material> copy = m->Clone();
        copy->_emission = engine::Color(m->_emission.r + emission.r, m->_emission.g + emission.g, m->_emission.b + emission.b, 1);
        flashed.push_back(std::move(copy));
    }
    renderer->SetSharedMaterials(flashed);
    // The renderer may be destroyed before the timer fires; the callback then only drops the
    // entry.
    engine::ObjectRef<engine::Renderer> ref(renderer);
    Lit& lit = flashes[id];
    lit.own = own;
    lit.flashed = flashed;
    lit.end = DelayManager::Instance()->ExecuteInTimeUnscaled(seconds, [id, ref] {
        auto& all = Flashes();
        auto it = all.find(id);
        if (it == all.end()) return;
        engine::Renderer* r = ref.Get();
        if (r && r->GetSharedMaterials() == it->second.flashed) r->SetSharedMaterials(it->second.own);
        all.erase(it);
    });
}
