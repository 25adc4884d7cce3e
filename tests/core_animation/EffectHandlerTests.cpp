// The effect handler spawns the first matching entry's effect through the
// effects service, which also reports an entry without one.
#include "AnimatorUtilsFixture.h"

#include "core/animation/AnimationEffectEventHandler.h"
#include "core/pools/EffectComponents.h"

#include "engine/render/ParticleSystem.h"

using engine::LogLevel;
using engine::SceneObject;

namespace {
int PlayingParticleSystems(engine::Runtime& runtime) {
    int n = 0;
    runtime.ForEachComponent([&](engine::Component* c) {
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(c); p && p->IsActiveAndEnabled() && p->IsPlaying()) ++n;
    });
    return n;
}
} // namespace

TEST_F(AnimatorUtilsTest, EffectHandlerSpawnsTheEffectOfTheFirstMatchingEntry) {
    auto* fighter = SceneObject::Create("Fighter");
    // A hit effect placed under the fighter as a marker; its spawner pools it.
    auto* marker = SceneObject::Create("HitMarker", fighter->GetTransform());
    auto* hit = SceneObject::Create("HitFx", marker->GetTransform());
    auto* system = hit->AddComponent<engine::ParticleSystem>();
    auto* spawnerObject = SceneObject::Create("HitSpawner", fighter->GetTransform());
    auto* spawner = spawnerObject->AddComponent<EffectSpawner>();
    spawner->info.SourceEffect = system;
    spawner->Awake(); // fields set after AddComponent: run its set-up again as a template would

    auto* handler = fighter->AddComponent<AnimationEffectEventHandler>();
    handler->_eventInfos = {{"Hit", spawner}, {"Hit", nullptr}, {"Dust", nullptr}};
    Animate(fighter, KeysAt({{0.05f, "Hit"}, {0.1f, "hit"}}));
    int before = PlayingParticleSystems(Runtime());
    engine::LogCapture log;
    Frames(9);
    EXPECT_EQ(PlayingParticleSystems(Runtime()), before + 1) << "one effect for one matching key";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    auto* dust = SceneObject::Create("Dust");
    dust->AddComponent<AnimationEffectEventHandler>()->_eventInfos = {{"Dust", nullptr}};
    Animate(dust, KeysAt({{0.05f, "Dust"}}));
    Frames(6);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find effect"));
}
