#pragma once
// Puts a RendererSkinInfo on a fighter's renderers: each container takes the
// first element of its slot (its materials, and for a skinned renderer its
// mesh and bones rebound by name under _skeletonRoot). A FighterSkinInfo's
// face set goes to _faceController; a look without one gives the fighter's
// own faces back.
#include "meta/skins/SkinContainerInfo.h"
#include "meta/skins/SkinInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FaceController;
class FaceSettings;

class CharacterSkinController : public engine::Component {
    ENGINE_TYPE(CharacterSkinController, engine::Component)
public:
    bool _shouldCalculateBonesOnInitialize = false;
    engine::Transform* _skeletonRoot = nullptr;
    std::vector<engine::Transform*> _ignoredBones;
    std::vector<SkinContainerInfo> _skinContainers;
    /// Shows the look's faces (may be empty).
    ::FaceController* _faceController = nullptr;

    virtual void Initialize();
    virtual void Dispose();
    /// Puts `skinInfo` on (kept as the current look, even when it is not a
    /// renderer look). With shouldDisableOther, containers the look has no
    /// element for are hidden; otherwise they are left as they are.
    virtual void SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther);
    void RefreshSkin() { SetSkin(_currentSkinInfo, true); }
    const SkinInfo* CurrentSkinInfo() const { return _currentSkinInfo; }

    /// Every transform under _skeletonRoot (itself included) by name, the
    /// first of a name winning, _ignoredBones left out; built on first use.
    const std::map<std::string, engine::Transform*>& AllBones();

    static void Reflect(engine::Reflector<CharacterSkinController>& r);

private:
    void CollectBones(engine::Transform* t);
    void ApplyFaces(const SkinInfo* skinInfo);

    const SkinInfo* _currentSkinInfo = nullptr;
    std::map<std::string, engine::Transform*> _allBones;
    bool _bonesBuilt = false;
    std::shared_ptr<FaceSettings> _ownFaces;
    bool _ownFacesKept = false;
};
