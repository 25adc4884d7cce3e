#pragma once
// What the camera's follow point needs from a duel level: the two fighters'
// ragdoll roots and the player's facing. The duel level implements it next
// to CommonLevel; a level without it gets no follow point.
#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Transform;
}

/// A figure a held shot must show whole.
struct HeldShotFigure {
    /// World position of its feet.
    glm::vec3 Feet{0.0f};
    /// Its size against a standard fighter (1; a boss is larger).
    float Scale = 1;
};

class ICameraTargetLevel {
public:
    virtual ~ICameraTargetLevel() = default;
    /// Root part of the player's ragdoll; nullptr while there is none.
    virtual engine::Transform* PlayerRagdollRoot() const = 0;
    /// Root part of the enemy's ragdoll; nullptr while there is none.
    virtual engine::Transform* EnemyRagdollRoot() const = 0;
    /// Forward direction of the player implementation's object (the fighter's facing).
    virtual glm::vec3 PlayerForward() const = 0;
    /// The fight is decided but the level plays on (the boss's grading dial):
    /// the shot keeps framing the fighters from the side it has.
    virtual bool IsFightOver() const { return false; }
    /// The follow point holds still (a finishing sequence stands where it looks).
    virtual bool IsShotHeld() const { return false; }
    /// While the shot is held: the figures it must show.
    virtual std::vector<HeldShotFigure> HeldShotFigures() const { return {}; }
};
