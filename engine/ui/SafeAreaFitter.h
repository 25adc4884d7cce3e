#pragma once
// Keeps a full-screen panel (a child of a root canvas) inside the safe
// area: its anchors follow SafeArea every frame, per axis.
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

template <class T> class Reflector;

class SafeAreaFitter : public UIBehaviour {
    ENGINE_TYPE(SafeAreaFitter, UIBehaviour)
public:
    bool _fitHorizontal = true;
    bool _fitVertical = true;
    static void Reflect(Reflector<SafeAreaFitter>& r);

    void Apply();
    /// Every enabled fitter (the UI system applies them each frame).
    static void ApplyAll();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
