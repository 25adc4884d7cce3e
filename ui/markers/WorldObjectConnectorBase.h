#pragma once
// A list of marker targets of one named type that a level publishes; the
// marker controllers of the screens listen to it and keep one marker per
// target.
#include "core/utils/Event.h"
#include "ui/markers/WorldObjectConnectorTypes.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <algorithm>
#include <string>
#include <vector>

class CommonLevel;

template <class TTarget>
class WorldObjectConnectorBase : public engine::Component {
public:
    Event<TTarget*> OnTargetAdded;
    Event<TTarget*> OnTargetRemoved;

    CommonLevel* _level = nullptr;
    std::string _type = WorldObjectConnectorTypes::Default;

    const std::string& Type() const { return _type; }
    const std::vector<TTarget*>& CurrentTargets() const { return _currentTargets; }

    virtual void Initialize() {}
    virtual void Dispose() {}

    void AddTarget(TTarget* target) {
        if (!target) return;
        _currentTargets.push_back(target);
        OnTargetAdded.Invoke(target);
    }
    /// Does nothing for a target that is not in the list.
    void RemoveTarget(TTarget* target) {
        auto it = std::find(_currentTargets.begin(), _currentTargets.end(), target);
        if (it == _currentTargets.end()) return;
        _currentTargets.erase(it);
        OnTargetRemoved.Invoke(target);
    }

    /// The fields, for the Reflect of a concrete connector.
    template <class D> static void ReflectFields(engine::Reflector<D>& r) {
        r.Field("_level", &WorldObjectConnectorBase::_level).Field("_type", &WorldObjectConnectorBase::_type);
    }

protected:
    std::vector<TTarget*> _currentTargets;
};
