#pragma once
// Hangs a look's accessories from a fighter's parts: for each slot the look
// names, the accessories made for the previous look go and a copy of the
// element's template is made under each of the slot's points. Slots the
// look does not name keep theirs.
#include "meta/skins/ObjectSkinContainerInfo.h"
#include "meta/skins/SkinInfo.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <vector>

class CharacterObjectsSkinController : public engine::Component {
    ENGINE_TYPE(CharacterObjectsSkinController, engine::Component)
public:
    std::vector<ObjectSkinContainerInfo> _skinContainers;

    /// Glove slots without points take the hand below the component
    /// ("HandL"/"LeftHand", "HandR"/"RightHand"), as the editor set-up did.
    virtual void Initialize();
    virtual void Dispose() {}
    /// Nothing for a look that is absent or not an ObjectSkinInfo.
    void SetSkin(const SkinInfo* skinInfo);
    /// The accessories made for a slot (tests, shots).
    std::vector<engine::SceneObject*> CreatedObjects(SkinType type) const;

    static void Reflect(engine::Reflector<CharacterObjectsSkinController>& r) {
        r.Field("_skinContainers", &CharacterObjectsSkinController::_skinContainers);
    }
};
