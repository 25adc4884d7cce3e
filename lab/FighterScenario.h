#pragma once
// One fighter-lab scenario (designer data in data/Scenarios/<Name>.json):
// which fighter stands in which arena for how long, and what is done to it.
//   {"extends": "Idle", "timeScale": 0.2}
// takes every value of Idle.json and changes the time scale.
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

/// Steering like the player's finger: a push along the facing every physics
/// step from `From` to `To` game seconds; `Direction` 1 forwards, -1 back.
/// With `Up` the finger is also above its touch-down point (stand-up push).
struct FighterScenarioSteer {
    float From = 0;
    float To = 0;
    int Direction = 1;
    bool Up = false;

    static void Reflect(engine::Reflector<FighterScenarioSteer>& r) {
        r.Field("From", &FighterScenarioSteer::From)
            .Field("To", &FighterScenarioSteer::To)
            .Field("Direction", &FighterScenarioSteer::Direction)
            .Field("Up", &FighterScenarioSteer::Up);
    }
};

/// A hit on one body part at a game time, through HealthComponent.TryDamage.
struct FighterScenarioHit {
    float At = 0;
    /// Object name of the struck part ("Head", "Torso", ...).
    std::string Part = "Torso";
    float Force = 0;
    float ForceMultiplier = 1;
    float Damage = 1;
    /// In the fighter's own axes (+z is its forward), so -z pushes it back.
    glm::vec3 Direction{0, 0, -1};

    static void Reflect(engine::Reflector<FighterScenarioHit>& r) {
        r.Field("At", &FighterScenarioHit::At)
            .Field("Part", &FighterScenarioHit::Part)
            .Field("Force", &FighterScenarioHit::Force)
            .Field("ForceMultiplier", &FighterScenarioHit::ForceMultiplier)
            .Field("Damage", &FighterScenarioHit::Damage)
            .Field("Direction", &FighterScenarioHit::Direction);
    }
};

/// A push held on one body part: `Force` newtons along `Direction` (the
/// fighter's own axes, +z its forward; normalised) for `Seconds` from `At`,
/// given every physics step as an impulse. 350 N held 0.2 s is 70 N*s.
struct FighterScenarioPush {
    float At = 0;
    float Seconds = 0.2f;
    float Force = 0;
    std::string Part = "Torso";
    glm::vec3 Direction{0, 0, -1};

    /// Force x Seconds, N*s.
    float Impulse() const { return Force * Seconds; }

    static void Reflect(engine::Reflector<FighterScenarioPush>& r) {
        r.Field("At", &FighterScenarioPush::At)
            .Field("Seconds", &FighterScenarioPush::Seconds)
            .Field("Force", &FighterScenarioPush::Force)
            .Field("Part", &FighterScenarioPush::Part)
            .Field("Direction", &FighterScenarioPush::Direction);
    }
};

struct FighterScenario {
    std::string Name;
    std::string Comment;
    /// Resource path of the fighter template.
    std::string Fighter = "Fighters/PlayerFighter";
    /// Resource path of the arena (a FighterLabLevel with a floor).
    std::string Arena = "Fighters/LabArena";
    /// Degrees the fighter is turned about the vertical at the start (0 faces
    /// the arena's +z; the duel levels place fighters along x, 90 or -90).
    float Yaw = 0;
    /// The arena's strong-hit threshold; <= 0 keeps the arena's own value.
    float MinForce = 0;
    /// Game seconds to run.
    float Seconds = 10;
    float TimeScale = 1;
    /// Largest random push on the upper body at the start, N*s per axis
    /// (drawn from the seed), and largest random speed given to every part, m/s.
    float StartPush = 0;
    float StartJitter = 0;
    /// Random pushes on the upper body every this many game seconds (0: none),
    /// each up to StartPush per axis: a fighter jostled while it stands.
    float NudgeEvery = 0;
    std::vector<FighterScenarioSteer> Steer;
    std::vector<FighterScenarioHit> Hits;
    std::vector<FighterScenarioPush> Pushes;

    static void Reflect(engine::Reflector<FighterScenario>& r) {
        r.Field("Comment", &FighterScenario::Comment)
            .Field("Fighter", &FighterScenario::Fighter)
            .Field("Arena", &FighterScenario::Arena)
            .Field("Yaw", &FighterScenario::Yaw)
            .Field("MinForce", &FighterScenario::MinForce)
            .Field("Seconds", &FighterScenario::Seconds)
            .Field("TimeScale", &FighterScenario::TimeScale)
            .Field("StartPush", &FighterScenario::StartPush)
            .Field("StartJitter", &FighterScenario::StartJitter)
            .Field("NudgeEvery", &FighterScenario::NudgeEvery)
            .Field("Steer", &FighterScenario::Steer)
            .Field("Hits", &FighterScenario::Hits)
            .Field("Pushes", &FighterScenario::Pushes);
    }

    /// Reads data/Scenarios/<name>.json (following "extends"); nullopt, with
    /// an error naming the file and the field, when it is missing or broken.
    /// `name` is matched to a file of data/Scenarios without regard to letter
    /// case ("idle" finds Idle.json); an unknown name is logged with the list.
    static std::optional<FighterScenario> Load(const std::string& name);
    /// The scenario names (file names without ".json"), sorted.
    static std::vector<std::string> Names();
    /// The name of the scenario file that matches `name` ignoring case; "" when none.
    static std::string FindName(const std::string& name);
};
