#pragma once
// A figure of the fatality's finishing sequence. When its object first
// becomes active it dresses like the level's fighter of the same team, so
// the sequence shows the duel's own fighters in their skins: each renderer
// of the figure takes the materials of the fighter's renderer on the object
// of the same name ("Torso", "Face", ...), and the skin's accessories hang
// from the figure's parts of the names the fighter's hang from; the figure
// takes the fighter's scale too (a boss is larger). Outside a duel the
// figure keeps its own look.
#include "combat/characters/CharacterTeam.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class CharacterBase;
class CharacterObjectsSkinController;

class FatalityCharacter : public engine::Component {
    ENGINE_TYPE(FatalityCharacter, engine::Component)
public:
    ::CharacterTeam _team = ::CharacterTeam::None;
    /// Hangs the accessories; made like the fighter's when not set.
    CharacterObjectsSkinController* _objectsSkinController = nullptr;

    /// Copies the fighter's look now; the renderers dressed, 0 without a fighter.
    int Dress();
    /// The duel's fighter of _team, nullptr outside a duel.
    CharacterBase* SourceCharacter() const;

    void Awake() override { Dress(); }

    static void Reflect(engine::Reflector<FatalityCharacter>& r);

private:
    void DressAccessories(const CharacterBase& source);
};
