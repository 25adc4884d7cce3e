#pragma once
// The idle screen's cards: one widget per card slot, bound to the
// controller's cards once, refreshed at every show and card update.
#include "ui/screens/IScreenComponent.h"

#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <vector>

class IdleCardUi;

class IdleUi : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(IdleUi, engine::Component)
public:
    /// In slot order.
    std::vector<IdleCardUi*> idleCards;

    void Create() override;
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    void Hide() override;
    void OnDestroy() override { Hide(); }
    /// Refreshes every widget from its card.
    void UpdateCards();

    static void Reflect(engine::Reflector<IdleUi>& r);

private:
    bool isInited = false;
    EventToken _token;
};
