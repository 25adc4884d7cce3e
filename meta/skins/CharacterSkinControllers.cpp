/*
 * Dresses a fighter in a look through two independent components. CharacterSkinController changes
 * existing renderers slot by slot (materials, mesh, bones) and then the face set, using a bone map
 * built once and the fighter's own faces, remembered before the first replacement.
 * CharacterObjectsSkinController creates and destroys accessory copies under attachment points,
 * which Initialize can fill in for gloves, so it should run before SetSkin. In both, a slot's
 * element comes from the look's Find, and an empty part of an element generally means "keep what
 * is there".
 */
#include "meta/skins/CharacterObjectsSkinController.h"
#include "meta/skins/CharacterSkinController.h"
#include "meta/skins/FighterSkinInfo.h"
#include "meta/skins/RendererSkinInfo.h"

#include "combat/characters/FaceController.h"
#include "core/bootstrap/BehaviourUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Template.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

ENGINE_REGISTER(CharacterSkinController)
ENGINE_REGISTER(CharacterObjectsSkinController)

void CharacterSkinController::Reflect(engine::Reflector<CharacterSkinController>& r) {
    // Only the set-up is reflected; the current look, the bone map and the kept faces are runtime
    // state.
    r.Field("_shouldCalculateBonesOnInitialize", &CharacterSkinController::_shouldCalculateBonesOnInitialize)
        .Field("_skeletonRoot", &CharacterSkinController::_skeletonRoot)
        .Field("_ignoredBones", &CharacterSkinController::_ignoredBones)
        .Field("_skinContainers", &CharacterSkinController::_skinContainers)
        .Field("_faceController", &CharacterSkinController::_faceController);
}

void CharacterSkinController::Initialize() {
    if (_shouldCalculateBonesOnInitialize) AllBones();
    // A separate flag marks the faces as kept because the fighter's own set may itself be null.
    if (_faceController && !_ownFacesKept) {
        _ownFaces = _faceController->_faceSettings;
        _ownFacesKept = true;
    }
}

void CharacterSkinController::Dispose() {}

const std::map<std::string, engine::Transform*>& CharacterSkinController::AllBones() {
    // Built once: bones added or renamed later, or later changes to _ignoredBones, do not reach
    // the map. Without a root it stays empty.
    if (!_bonesBuilt) {
        _bonesBuilt = true;
        _allBones.clear();
        if (_skeletonRoot) CollectBones(_skeletonRoot);
    }
    return _allBones;
}

void CharacterSkinController::CollectBones(engine::Transform* t) {
    // Returning before the recursion drops the ignored bone's whole subtree, not just the bone.
    if (std::find(_ignoredBones.begin(), _ignoredBones.end(), t) != _ignoredBones.end()) return;
    // emplace does not overwrite, and a parent is visited before its children, so of two bones
    // with one name the first in depth-first order stays.
    _allBones.emplace(t->GetSceneObject()->GetName(), t);
    for (engine::Transform* child : t->Children()) CollectBones(child);
}

void CharacterSkinController::SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther) {
    // Only the pointer is kept, so the look must outlive its time as the current one: RefreshSkin
    // reads it again.
    _currentSkinInfo = skinInfo;
    const auto* look = dynamic_cast<const RendererSkinInfo*>(skinInfo);
    // Null also ends here, before any renderer or face is touched.
    if (!look) return;
    for (const SkinContainerInfo& container : _skinContainers) {
        if (!container.Renderer) continue;
        const RendererSkinElement* element = look->Find(container.SkinType);
        // Works both ways: a renderer hidden by an earlier look is shown again once a look has its
        // slot.
        if (shouldDisableOther) container.Renderer->GetSceneObject()->SetActive(element != nullptr);
        if (!element) continue;
        if (!element->Materials.empty()) container.Renderer->SetSharedMaterials(element->Materials);
        auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(container.Renderer);
        if (!skinned) continue;
        if (element->Mesh) skinned->SetSharedMesh(element->Mesh);
        if (element->SkinnedMeshRenderer.empty()) continue;
        // A bone the skeleton lacks keeps its slot (the bone it had, else the
        // root), so the mesh's bone indices still point inside the list.
        const auto& bones = AllBones();
        std::vector<engine::Transform*> rebound;
        const std::vector<engine::Transform*>& old = skinned->GetBones();
        // For the names {"Hips", "Tail"} on a skeleton without "Tail", slot 0 gets the fighter's
        // Hips and slot 1 keeps old[1], or _skeletonRoot if the old list had one entry.
        for (size_t i = 0; i < element->SkinnedMeshRenderer.size(); ++i) {
            auto it = bones.find(element->SkinnedMeshRenderer[i]);
            if (it != bones.end()) rebound.push_back(it->second);
            else rebound.push_back(i < old.size() && old[i] ? old[i] : _skeletonRoot);
        }
        skinned->SetBones(std::move(rebound));
    }
    ApplyFaces(skinInfo);
}

void CharacterSkinController::ApplyFaces(const SkinInfo* skinInfo) {
    if (!_faceController) return;
    // Covers a SetSkin that comes before Initialize; once _faceSettings is overwritten below, the
    // fighter's own set could not be recovered.
    if (!_ownFacesKept) {
        _ownFaces = _faceController->_faceSettings;
        _ownFacesKept = true;
    }
    const auto* fighter = dynamic_cast<const FighterSkinInfo*>(skinInfo);
    std::shared_ptr<FaceSettings> faces = fighter && fighter->FaceSet ? fighter->FaceSet : _ownFaces;
    // An unchanged set leaves the face renderer's material alone.
    if (faces == _faceController->_faceSettings) return;
    _faceController->_faceSettings = faces;
    // Show the same expression in the new set; a timed return keeps running.
    if (_faceController->_face)
        _faceController->_face->SetSharedMaterial(faces ? faces->FaceByType(_faceController->CurrentFaceType()) : nullptr);
}

// ---------------------------------------------------------------- accessories

void CharacterObjectsSkinController::Initialize() {
    for (ObjectSkinContainerInfo& container : _skinContainers) {
        // Points given in the set-up win over the search by name.
        if (!container.SkinPoint.empty()) continue;
        const bool left = container.SkinType == SkinType::GloveLeft;
        if (!left && container.SkinType != SkinType::GloveRight) continue;
        static const char* const leftNames[] = {"HandL", "LeftHand"};
        static const char* const rightNames[] = {"HandR", "RightHand"};
        // Both name lists must have the same length, or the conditional would yield a pointer that
        // the loop cannot iterate. The second name is tried only when the first is not found.
        for (const char* name : left ? leftNames : rightNames) {
            if (engine::Transform* hand = BehaviourUtils::FindDeepChild(GetTransform(), name)) {
                container.SkinPoint.push_back(hand);
                break;
            }
        }
    }
}

void CharacterObjectsSkinController::SetSkin(const SkinInfo* skinInfo) {
    const auto* direct = dynamic_cast<const ObjectSkinInfo*>(skinInfo);
    // A fighter's look carries its accessories inside it.
    if (!direct)
        if (const auto* fighter = dynamic_cast<const FighterSkinInfo*>(skinInfo)) direct = &fighter->Objects;
    if (!direct) return;
    for (ObjectSkinContainerInfo& container : _skinContainers) {
        const ObjectSkinElement* element = direct->Find(container.SkinType);
        if (!element) continue;
        // A copy may have been destroyed elsewhere, for example along with its parent, so each is
        // checked first. The old copies go before new ones are made, so the two never hang
        // together.
        for (engine::SceneObject* created : container._createdObjects)
            if (engine::Object::IsAlive(created)) engine::DestroyImmediate(created);
        container._createdObjects.clear();
        // Leaving after the clean-up is what lets an element without a template empty its slot.
        if (!element->SkinTemplate) continue;
        // Two points give two separate copies; a null point is skipped, and only copies really
        // made are recorded for later removal.
        for (engine::Transform* point : container.SkinPoint) {
            if (!point) continue;
            if (engine::SceneObject* copy = engine::Instantiate(*element->SkinTemplate, point))
                container._createdObjects.push_back(copy);
        }
    }
}

// Joins the copies of every container with this slot type and leaves out those destroyed since.
std::vector<engine::SceneObject*> CharacterObjectsSkinController::CreatedObjects(SkinType type) const {
    std::vector<engine::SceneObject*> result;
    for (const ObjectSkinContainerInfo& container : _skinContainers)
        if (container.SkinType == type)
            for (engine::SceneObject* o : container._createdObjects)
                if (engine::Object::IsAlive(o)) result.push_back(o);
    return result;
}
