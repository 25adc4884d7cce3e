#pragma once
// A screen widget that keeps one marker per target of the current level's
// connector of `_type`: markers are made when the screen shows and when a
// target is added, and destroyed when it is removed or the screen hides.
// The level is asked for its connector by searching its objects for a
// connector of the type (a level publishes one by carrying it).
#include "levels/lifecycle/CommonLevel.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "ui/markers/WorldObjectConnectorBase.h"
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

template <class TTarget, class TElement>
class WorldObjectConnectorUiControllerBase : public engine::Component, public IScreenComponent {
public:
    using Connector = WorldObjectConnectorBase<TTarget>;

    std::string _type = WorldObjectConnectorTypes::Default;
    /// One marker; its root carries a TElement.
    std::shared_ptr<engine::Template> _elementTemplate;
    /// Parent of the markers; this object when not set.
    engine::Transform* _targetsRoot = nullptr;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}

    void Show() override {
        StopListening();
        Connector* connector = FindConnector(CommonLevelsManager::Instance()->CurrentLevel(), _type);
        _targetsController = connector;
        if (!connector) return;
        connector->OnTargetAdded.Add(this, &WorldObjectConnectorUiControllerBase::ConnectorOnOnTargetAdded);
        connector->OnTargetRemoved.Add(this, &WorldObjectConnectorUiControllerBase::ConnectorOnOnTargetRemoved);
        for (TTarget* target : connector->CurrentTargets()) CreateElement(target);
    }

    void Hide() override {
        for (size_t i = _targetsUi.size(); i-- > 0;) {
            TElement* element = _targetsUi[i];
            _targetsUi.erase(_targetsUi.begin() + static_cast<std::ptrdiff_t>(i));
            if (engine::Object::IsAlive(element)) engine::Destroy(element->GetSceneObject());
        }
        StopListening();
    }

    const std::vector<TElement*>& TargetsUi() const { return _targetsUi; }
    Connector* TargetsController() const { return _targetsController.Get(); }

    /// The first connector of `type` among the level's objects, or nullptr.
    static Connector* FindConnector(CommonLevel* level, const std::string& type) {
        if (!level) return nullptr;
        for (Connector* c : level->GetComponentsInChildren<Connector>(true))
            if (c->Type() == type) return c;
        return nullptr;
    }

    template <class D> static void ReflectFields(engine::Reflector<D>& r) {
        using B = WorldObjectConnectorUiControllerBase;
        r.Field("_type", &B::_type).Field("_elementTemplate", &B::_elementTemplate).Field("_targetsRoot", &B::_targetsRoot);
    }

protected:
    void CreateElement(TTarget* target) {
        if (!_elementTemplate) {
            engine::Log::Error(GetName() + ": the field _elementTemplate is not set");
            return;
        }
        engine::Transform* root = engine::Object::IsAlive(_targetsRoot) ? _targetsRoot : GetTransform();
        engine::SceneObject* o = engine::Instantiate(*_elementTemplate, root);
        TElement* element = o ? o->GetComponent<TElement>() : nullptr;
        if (!element) {
            engine::Log::Error(GetName() + ": the template " + _elementTemplate->File() + " of _elementTemplate has no " +
                               engine::ClassName<TElement>());
            if (o) engine::Destroy(o);
            return;
        }
        element->Initialize(target);
        _targetsUi.push_back(element);
    }

    void ConnectorOnOnTargetAdded(TTarget* target) { CreateElement(target); }

    void ConnectorOnOnTargetRemoved(TTarget* target) {
        auto it = std::find_if(_targetsUi.begin(), _targetsUi.end(), [target](TElement* e) { return e->Target() == target; });
        if (it == _targetsUi.end()) return;
        TElement* element = *it;
        element->Dispose();
        _targetsUi.erase(it);
        engine::Destroy(element->GetSceneObject());
    }

    void StopListening() {
        // The connector dies with its level, possibly before this screen hides.
        if (Connector* connector = _targetsController.Get()) {
            connector->OnTargetAdded.RemoveAll(this);
            connector->OnTargetRemoved.RemoveAll(this);
        }
        _targetsController = nullptr;
    }

    engine::ObjectRef<Connector> _targetsController;
    std::vector<TElement*> _targetsUi;
};
