/*
 * Swaps clips by slot name while another controller supplies the state machine. Lookups walk the
 * chain of wrapped controllers from the outside in, until an override has a clip or a controller
 * of another kind answers. Nothing is cached, so a changed override shows at the next lookup. Both
 * walks stop after a fixed number of steps and then yield nullptr.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"

namespace engine {

ENGINE_REGISTER(AnimatorOverrideController)

namespace {
// Overrides may wrap overrides; a loop made in code must not hang the game.
constexpr int kMaxWrapDepth = 16;
} // namespace

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> wrapped)
    : controller(std::move(wrapped)) {}

void AnimatorOverrideController::Reflect(Reflector<AnimatorOverrideController>& r) {
    r.Field("controller", &AnimatorOverrideController::controller).Field("overrides", &AnimatorOverrideController::overrides);
}

void AnimatorOverrideController::SetClip(const std::string& slot, std::shared_ptr<AnimationClip> clip) {
    // The check only warns, and it is skipped while no base controller can be reached.
    if (const AnimatorController* base = GetBaseController()) {
        bool known = false;
        for (const auto& layer : base->layers)
            for (const auto& state : layer.states) known = known || state.SlotName() == slot;
        if (!known) Log::Warning("AnimatorOverrideController: no state of the controller plays a slot named \"" + slot + "\"");
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        if (it->slot == slot) {
            // Erasing invalidates the iterator, which is harmless only because the function
            // returns right after.
            if (clip) it->clip = std::move(clip);
            else overrides.erase(it);
            return;
        }
    // Clearing a slot that has no entry adds nothing.
    if (clip) overrides.push_back({slot, std::move(clip)});
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::GetClip(const std::string& slot) const {
    for (const auto& o : overrides)
        if (o.slot == slot) return o.clip;
    return nullptr;
}

// Follows `controller` inwards to the first one that is not an override. An empty link gives
// nullptr, and so does a loop such as A wrapping B wrapping A, after 16 steps.
const AnimatorController* AnimatorOverrideController::GetBaseController() const {
    const RuntimeAnimatorController* c = controller.get();
    for (int depth = 0; c && depth < kMaxWrapDepth; ++depth) {
        auto* over = dynamic_cast<const AnimatorOverrideController*>(c);
        if (!over) return c->GetBaseController();
        c = over->controller.get();
    }
    return nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::ResolveClip(const AnimatorState& state) const {
    const std::string& slot = state.SlotName();
    const RuntimeAnimatorController* c = this;
    for (int depth = 0; c && depth < kMaxWrapDepth; ++depth) {
        auto* over = dynamic_cast<const AnimatorOverrideController*>(c);
        if (!over) return c->ResolveClip(state);
        // The outermost replacement wins, since the walk starts at this controller. An entry with
        // a null clip counts as not replaced and the search goes on inwards. A state with neither
        // a slot nor a named clip cannot be overridden.
        if (!slot.empty())
            if (auto clip = over->GetClip(slot)) return clip;
        c = over->controller.get();
    }
    return nullptr;
}

} // namespace engine
