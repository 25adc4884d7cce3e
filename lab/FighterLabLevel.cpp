/*
 * Takes the lab's fighters through a level's life: Initialize gathers the characters below this
 * object into one list, and StartLevel and Dispose later walk that same list. The base level's
 * step runs before the characters' own in all three.
 */
#include "lab/FighterLabLevel.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/PlayerImplementation.h"
#include "combat/ragdoll/CharacterRagdollController.h"

ENGINE_REGISTER(FighterLabLevel)

void FighterLabLevel::Reflect(engine::Reflector<FighterLabLevel>& r) { r.Field("_minForce", &FighterLabLevel::_minForce); }

PlayerImplementation* FighterLabLevel::GetPlayerImplementation() const {
    for (CharacterBase* c : _characters)
        if (auto* player = dynamic_cast<PlayerImplementation*>(c->CharacterImplementation())) return player;
    return nullptr;
}

void FighterLabLevel::Initialize() {
    CommonLevel::Initialize();
    _characters = GetComponentsInChildren<CharacterBase>();
    for (CharacterBase* c : _characters) c->Initialize();
    // Look targets are handed out only after the loop above has initialised the characters. With
    // fewer than two, or a ragdoll controller missing on either, neither gets one.
    if (_characters.size() >= 2) {
        CharacterRagdollController* a = _characters[0]->CharacterRagdoll();
        CharacterRagdollController* b = _characters[1]->CharacterRagdoll();
        if (a && b) {
            a->LookTarget = _characters[1]->CenterPoint();
            b->LookTarget = _characters[0]->CenterPoint();
        }
    }
}

void FighterLabLevel::Dispose() {
    CommonLevel::Dispose();
    for (CharacterBase* c : _characters) c->Dispose();
}

void FighterLabLevel::StartLevel() {
    CommonLevel::StartLevel();
    for (CharacterBase* c : _characters) c->StartMatch();
}
