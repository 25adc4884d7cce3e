/*
 * Builds a fighter scene in two stages, so a test can alter it before the level starts. Place
 * instantiates the arena, hangs the fighter under it and fills the shared pointers; Spawn does the
 * same and then runs the level's Initialize and StartLevel. The other helpers read those pointers,
 * so they need a successful Place or Spawn first. Hit only fills in a DamageInfo, which the test
 * has to apply itself.
 */
#pragma once
// A headless engine with the game's physics settings and one fighter from
// data/ standing in the lab arena, set up and started as a duel would.
#include "../support/EngineFixture.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/CharacterPartEntity.h"
#include "combat/characters/HealthComponent.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "lab/FighterLabLevel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

class FighterFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Installed before Place creates any body. If no settings load, the world stays as
        // EngineFixture left it.
        if (auto settings = engine::LoadPhysicsSettings()) engine::PhysicsWorld::Install(*settings);
    }

    /// The arena with its threshold and one fighter in it, not yet set up.
    CharacterBase* Place(const std::string& fighter = "Fighters/PlayerFighter", float minForce = 50) {
        auto arenaTemplate = engine::Resources::LoadTemplate("Fighters/LabArena");
        auto fighterTemplate = engine::Resources::LoadTemplate(fighter);
        if (!arenaTemplate || !fighterTemplate) {
            // The ASSERT macros work only in functions returning void, so the failure is recorded
            // by hand and null tells the caller to stop.
            ADD_FAILURE() << "can't load the arena or " << fighter;
            return nullptr;
        }
        arena = engine::Instantiate(*arenaTemplate);
        level = arena->GetComponent<FighterLabLevel>();
        // Overrides the template's threshold before Spawn initializes and starts the level.
        level->_minForce = minForce;
        engine::SceneObject* object = engine::Instantiate(*fighterTemplate, arena->GetTransform());
        character = object->GetComponent<CharacterBase>();
        ragdoll = character->CharacterRagdoll();
        health = character->HealthComponent();
        return character;
    }
    /// Placed, set up and started.
    CharacterBase* Spawn(const std::string& fighter = "Fighters/PlayerFighter", float minForce = 50) {
        if (!Place(fighter, minForce)) return nullptr;
        level->Initialize();
        level->StartLevel();
        return character;
    }

    // Gives null both for an unknown name and for an object without a CharacterPartEntity.
    CharacterPartEntity* Part(const std::string& name) const {
        engine::Transform* t = character->GetTransform()->Find(name);
        return t ? t->GetSceneObject()->GetComponent<CharacterPartEntity>() : nullptr;
    }
    engine::ConfigurableJoint* JointOf(int index) const { return ragdoll->_jointParts[index]->ConfigurableJoint(); }

    /// A hit pushing the upper body backwards.
    DamageInfo Hit(float force, float multiplier = 1, float damage = 1, const std::string& part = "Torso") const {
        DamageInfo info;
        info.Force = force;
        info.ForceMultiplier = multiplier;
        info.Damage = damage;
        // A world direction: it is backwards only for a fighter facing +z. The hit point is
        // likewise the part's position at this moment, so build the hit just before using it.
        info.ForceDirection = {0, 0, -1};
        CharacterPartEntity* p = Part(part);
        info.HitPoint = p->GetTransform()->GetPosition();
        info.DamagedRigidbody = p->Rigidbody();
        return info;
    }
    bool AllDrivesAt(float spring) const {
        for (CharacterPartEntity* part : ragdoll->_jointParts) {
            engine::ConfigurableJoint* joint = part->ConfigurableJoint();
            // Compared exactly, so this suits springs set to a given value, not ones still being
            // blended. Both drives of every joint must match.
            if (joint->GetAngularXDrive().positionSpring != spring || joint->GetAngularYZDrive().positionSpring != spring)
                return false;
        }
        return true;
    }
    /// Frames of game time at 60 per second.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    engine::SceneObject* arena = nullptr;
    FighterLabLevel* level = nullptr;
    CharacterBase* character = nullptr;
    CharacterRagdollController* ragdoll = nullptr;
    HealthComponent* health = nullptr;
};
