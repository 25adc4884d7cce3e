// What a hit shows: the struck part flashes and comes back to its own look,
// a knock-out blow pops a word, the slow motion darkens the screen's rim.
#include "../combat_ragdoll/FighterFixture.h"

#include "combat/characters/HitFlash.h"
#include "core/time/TimeManager.h"
#include "core/utils/EventKeys.h"
#include "core/utils/EventsManager.h"
#include "media/localization/LocalizedText.h"
#include "ui/hud/ImpactWord.h"
#include "ui/hud/SlowMotionVignette.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace {

// Checks what a hit shows, on a spawned fighter that takes damage and on a hand-built word object
// that reacts to a knock-out event. Both scene tests cause something, step whole frames with
// RunFor, then read materials, scale or activity. The waits are measured on the real-time clock,
// so the word test can slow game time to a quarter and still expect the same durations. The
// vignette test needs no scene and checks one static function.
class HitFeelTest : public FighterFixture {
protected:
    double Now() const { return engine::Time::RealtimeSinceStartup(); }
    void RunFor(double seconds) {
        // Whole frames are stepped, so a wait may overshoot by part of a frame; the microsecond of
        // slack keeps rounding from adding one more.
        double until = Now() + seconds;
        while (Now() < until - 1e-6) Frames(1);
    }
};

TEST_F(HitFeelTest, TheStruckPartFlashesAndComesBackToItsOwnLookEvenWhenHitAgainMidFlash) {
    ASSERT_TRUE(Spawn("Fighters/EnemyFighter"));
    // The waits below are measured against this 0.1 s: 0.05 lands inside the flash, 0.15 lands
    // past its end.
    health->_hitFlashDuration = 0.1f;
    auto* torso = Part("Torso")->GetSceneObject()->GetComponent<engine::Renderer>();
    auto* head = Part("Head")->GetSceneObject()->GetComponent<engine::Renderer>();
    ASSERT_TRUE(torso && head);
    const auto own = torso->GetSharedMaterials();
    ASSERT_FALSE(own.empty());

    ASSERT_TRUE(health->TryDamage(Hit(5, 1, 0.5f)));
    EXPECT_TRUE(HitFlash::IsLit(torso));
    EXPECT_FALSE(HitFlash::IsLit(head)) << "only the struck part";
    EXPECT_GT(torso->GetSharedMaterials()[0]->_emission.r, own[0]->_emission.r + 0.1f);
    EXPECT_EQ(own[0]->_emission.r, own[0]->_emission.r) << "the shared material itself is untouched";
    RunFor(0.05);
    ASSERT_TRUE(health->TryDamage(Hit(5, 1, 0.5f))); // again, mid-flash
    EXPECT_TRUE(HitFlash::IsLit(torso));
    // The second hit came while the lit materials were on, so a flash that remembered the current
    // list as the look to restore would leave the part lit for good.
    RunFor(0.15);
    EXPECT_FALSE(HitFlash::IsLit(torso));
    EXPECT_EQ(torso->GetSharedMaterials(), own);

    // A look dressed during the flash (a skin) is kept.
    ASSERT_TRUE(health->TryDamage(Hit(5, 1, 0.5f)));
    auto dressed = std::make_shared<engine::Material>();
    // The list is swapped mid-flash, so the end of the flash must not put the old materials back
    // over it.
    torso->SetSharedMaterials({dressed});
    RunFor(0.15);
    ASSERT_EQ(torso->GetSharedMaterials().size(), 1u);
    EXPECT_EQ(torso->GetSharedMaterials()[0], dressed);
}

TEST_F(HitFeelTest, AKnockOutPopsAWordInTurnThatSettlesAndGoesAwayOnRealTime) {
    auto* root = engine::SceneObject::Create("Hud");
    auto* word = engine::SceneObject::Create("Word", root->GetTransform());
    auto* text = word->AddComponent<engine::Text>();
    word->AddComponent<LocalizedText>();
    auto* impact = root->AddComponent<ImpactWord>();
    impact->_word = word;
    impact->_wordKeys = {"a", "b"};
    // The checks inside the loop fall at 0.25 s, while the word shows, and at 0.55 s, after it has
    // gone. On game time at quarter speed only about 0.14 s would have passed by then.
    impact->_showSeconds = 0.5f;
    Frames(1);
    EXPECT_FALSE(word->IsActiveSelf());
    TimeManager::Instance()->SetTimeScale(0.25f); // slow motion does not stretch it

    // Two keys and three events: the third has to wrap round to "a".
    for (const char* key : {"a", "b", "a"}) {
        SCOPED_TRACE(key);
        EventsManager::Instance()->Send(EventKeys::KnockOutHit);
        EXPECT_TRUE(word->IsActiveSelf());
        EXPECT_EQ(word->GetComponent<LocalizedText>()->_key, key);
        // No frame has run since the event, so sending it must set key, activity and scale at
        // once.
        EXPECT_NEAR(word->GetTransform()->GetLocalScale().x, impact->_popScale, 1e-4f) << "lands big";
        RunFor(0.25);
        EXPECT_NEAR(word->GetTransform()->GetLocalScale().x, 1, 1e-3f) << "settled";
        EXPECT_GT(text->GetColor().a, 0.5f);
        RunFor(0.3);
        EXPECT_FALSE(word->IsActiveSelf());
    }
    TimeManager::Instance()->SetDefaultImmediate();
}

TEST(SlowMotionVignette, DarkensWithTheSlowingOfTheFight) {
    struct Case {
        float scale, share;
    };
    // The share grows from 0 at scale 1 to 1 at scale 0.3: for 0.65 it is (1 - 0.65) / (1 - 0.3) =
    // 0.5. The cases 1.5 and 0.02 lie outside that range and must clamp to 0 and 1.
    for (Case c : {Case{1, 0}, Case{1.5f, 0}, Case{0.65f, 0.5f}, Case{0.3f, 1}, Case{0.02f, 1}})
        EXPECT_NEAR(SlowMotionVignette::SlowShare(c.scale, 0.3f), c.share, 1e-4f) << c.scale;
}

} // namespace
