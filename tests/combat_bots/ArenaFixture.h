#pragma once
// The test arena with its two fighters, set up but not started (bots idle,
// no pick-ups), on the headless engine with physics and the duel's sounds.
// Shared by the attack, weapon and bot tests.
#include "../support/EngineFixture.h"

#include "combat/attack/CharacterAttackController.h"
#include "combat/bots/CharacterCombat.h"
#include "lab/DuelArenaLevel.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/HealthComponent.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "core/time/TimeManager.h"
#include "media/sound/SoundManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

#include <string>

class ArenaFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (auto settings = engine::LoadPhysicsSettings()) engine::PhysicsWorld::Install(*settings);
        TimeManager::Instance();
        auto sounds = engine::Resources::LoadTemplate("Arenas/DuelSoundManager");
        ASSERT_TRUE(sounds);
        engine::Instantiate(*sounds)->SetName("SoundManager");
        SoundManager::Instance();
    }

    /// Builds the arena with the fighters' roots at z (player faces +z, enemy -z), set up.
    void BuildArena(float playerZ = -1.5f, float enemyZ = 1.5f) {
        auto arena = engine::Resources::LoadTemplate("Arenas/TestArena");
        ASSERT_TRUE(arena);
        engine::SceneObject* object = engine::Instantiate(*arena);
        level = object->GetComponent<DuelArenaLevel>();
        ASSERT_TRUE(level);
        object->GetTransform()->Find("Player")->SetPosition({0, 0, playerZ});
        object->GetTransform()->Find("Enemy")->SetPosition({0, 0, enemyZ});
        level->Initialize();
        player = level->GetCharacter(CharacterTeam::Player);
        enemy = level->GetCharacter(CharacterTeam::Enemy);
        ASSERT_TRUE(player && enemy);
    }

    /// Sound effect units playing `clip` now.
    static int Playing(const std::string& clip) {
        int n = 0;
        for (AudioSourceUnit* unit : SoundManager::Instance()->audioSourcePool->SfxUnits())
            if (unit->IsPlaying() && unit->Name() == clip) ++n;
        return n;
    }

    /// Frames until the predicate holds; false after `frames`.
    template <class P> bool FramesUntil(int frames, P predicate) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (predicate()) return true;
        }
        return false;
    }

    CharacterAttackController* Attack(CharacterBase* c) const { return CharacterCombat::AttackController(c); }
    float Health(CharacterBase* c) const { return c->HealthComponent()->CurrentHealth(); }

    DuelArenaLevel* level = nullptr;
    CharacterBase* player = nullptr;
    CharacterBase* enemy = nullptr;
};
