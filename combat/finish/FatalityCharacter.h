#pragma once
// A figure of the fatality's finishing sequence. When its object first
// becomes active it dresses like the level's fighter of the same team, so
// the sequence shows the duel's own fighters. Until fighters wear skins,
// the look is copied part by part: each renderer of the figure takes the
// materials of the fighter's renderer on the object of the same name
// ("Torso", "Face", ...). Outside a duel the figure keeps its own look.
#include "combat/characters/CharacterTeam.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class CharacterBase;

class FatalityCharacter : public engine::Component {
    ENGINE_TYPE(FatalityCharacter, engine::Component)
public:
    ::CharacterTeam _team = ::CharacterTeam::None;

    /// Copies the fighter's look now; the renderers dressed, 0 without a fighter.
    int Dress();
    /// The duel's fighter of _team, nullptr outside a duel.
    CharacterBase* SourceCharacter() const;

    void Awake() override { Dress(); }

    static void Reflect(engine::Reflector<FatalityCharacter>& r);
};
