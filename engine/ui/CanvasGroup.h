#pragma once
// Settings shared by everything under an object: an alpha multiplied into
// every graphic below, whether its widgets react (interactable), and whether
// its graphics catch the pointer (blocksRaycasts; off lets a tap fall through
// to whatever lies beneath). Groups nest: alphas multiply, and a false
// anywhere above wins, unless a group ignores its parents.
#include "engine/ui/UIBehaviour.h"

namespace engine {

template <class T> class Reflector;
class Transform;

class CanvasGroup : public UIBehaviour {
    ENGINE_TYPE(CanvasGroup, UIBehaviour)
public:
    /// 0 (invisible) to 1 (as drawn).
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
    static void Reflect(Reflector<CanvasGroup>& r);

    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool GetBlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool GetIgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    /// What the groups on `t` and above it allow (enabled groups on active objects).
    static bool AllowsInteraction(const Transform* t);
    static bool AllowsRaycasts(const Transform* t);
    static float EffectiveAlpha(const Transform* t);
};

} // namespace engine
