#pragma once
// What a fighter needs from the duel level it stands in. The duel level
// implements it next to CommonLevel; fighters find it above themselves in
// the hierarchy, else as the current level.
class PlayerImplementation;

class IDuelLevel {
public:
    virtual ~IDuelLevel() = default;
    /// Hit strength (Force x ForceMultiplier) from which a hit knocks a
    /// fighter out, bleeds and slows time. Must be > 0; 30..100 for fists.
    virtual float MinForce() const = 0;
    /// The player's fighter behaviour; nullptr while there is none.
    virtual PlayerImplementation* GetPlayerImplementation() const = 0;
};
