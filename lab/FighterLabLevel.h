#pragma once
// The fighter lab's stand-in for the duel level: a floor, the fighters
// under it and the strong-hit threshold. It sets the fighters up, pairs the
// first two and starts them, as the duel does.
#include "combat/characters/IDuelLevel.h"
#include "levels/lifecycle/CommonLevel.h"

#include <vector>

class CharacterBase;

class FighterLabLevel : public CommonLevel, public IDuelLevel {
    ENGINE_TYPE(FighterLabLevel, CommonLevel)
public:
    /// Hit strength that knocks out (see IDuelLevel::MinForce).
    float _minForce = 50;

    float MinForce() const override { return _minForce; }
    PlayerImplementation* GetPlayerImplementation() const override;
    const std::vector<CharacterBase*>& Characters() const { return _characters; }

    void Initialize() override;
    void Dispose() override;
    void StartLevel() override;

    static void Reflect(engine::Reflector<FighterLabLevel>& r);

private:
    std::vector<CharacterBase*> _characters;
};
