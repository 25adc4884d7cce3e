// Weapons, projectiles, pick-ups and death zones in the test arena.
#include "../combat_bots/ArenaFixture.h"

#include "combat/characters/CharacterPartEntity.h"
#include "combat/weapons/BuckShot.h"
#include "combat/weapons/CharacterWeaponController.h"
#include "combat/weapons/KnifeWeapon.h"
#include "combat/weapons/SelectionWeaponController.h"
#include "combat/weapons/SelectionWeaponTrigger.h"
#include "combat/weapons/ShotgunWeapon.h"
#include "combat/weapons/WeaponSettings.h"

#include "engine/core/ObjectRef.h"
#include "engine/log/Log.h"
#include "engine/math/QuaternionMath.h"
#include "engine/mobile/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

// The tests build an arena with a player and an enemy, then arm a fighter, place a designer
// template or call a weapon's methods directly, and compare health, logs and live pellets with
// what they expect. Give arms a fighter and returns its concrete weapon, while FirePellet launches
// one pellet and Pellets gathers those in flight. BuildArena runs before a fighter or the level is
// used. Frames and FramesUntil then advance the engine between an action and its check, and
// figures such as 1.5 / 60 allow a timed event to land one and a half frames off.
class WeaponTest : public ArenaFixture {
protected:
    CharacterPartEntity* Part(CharacterBase* c, const char* name) const {
        // The name has to match a child that carries a CharacterPartEntity, because the lookup is
        // chained without a check.
        return c->GetTransform()->Find(name)->GetComponent<CharacterPartEntity>();
    }
    // Takes the part's first collider, so the part must have at least one.
    engine::Collider& ColliderOf(CharacterBase* c, const char* name) const { return *Part(c, name)->Colliders().front(); }
    std::shared_ptr<WeaponSettings> Kind(const char* name) const { return engine::Resources::Load<WeaponSettings>(std::string("Weapons/") + name); }
    // A refused weapon fails the test but does not stop it. The cast gives null when the weapon in
    // hand is not a W, so callers assert the result before they use it.
    template <class W> W* Give(CharacterBase* c, const char* kind) {
        EXPECT_TRUE(CharacterCombat::SetWeapon(c, Kind(kind)));
        return dynamic_cast<W*>(CharacterCombat::WeaponController(c)->CurrentWeapon());
    }
    /// Every pellet flying now.
    std::vector<BulletBase*> Pellets() {
        std::vector<BulletBase*> out;
        Runtime().ForEachComponent([&](engine::Component* c) {
            // BuckShot passes the first cast too, so without the second one the shell would be
            // counted along with the pellets it splits into.
            auto* b = dynamic_cast<BulletBase*>(c);
            if (b && !dynamic_cast<BuckShot*>(b) && b->IsActive() && !b->IsDestroyed()) out.push_back(b);
        });
        return out;
    }
    /// A pellet from the designer's template, pointed along `forward` from `from`, flying.
    BulletBase* FirePellet(const glm::vec3& from, const glm::vec3& forward, float speed) {
        auto pellet = engine::Resources::LoadTemplate("Weapons/Pellet");
        engine::SceneObject* o = engine::Instantiate(*pellet, from, engine::Math::LookRotation(forward), level->SpawnObjectsRoot());
        auto* b = o->GetComponent<BulletBase>();
        // The speed goes in before Initialize, so the pellet is launched with the test's value and
        // not the template's.
        b->_speed = speed;
        b->Initialize();
        return b;
    }
};

TEST_F(WeaponTest, AWeaponIsWeldedToTheForearmAndASecondOneIsRefused) {
    BuildArena();
    auto* knife = Give<KnifeWeapon>(player, "Knife");
    ASSERT_TRUE(knife);
    CharacterWeaponController* weapons = CharacterCombat::WeaponController(player);
    EXPECT_TRUE(weapons->IsWeapon());
    EXPECT_FALSE(weapons->IsRifleWeapon());
    ASSERT_TRUE(knife->Joint());
    EXPECT_EQ(knife->Joint()->GetConnectedBody(), weapons->ForeArmRigidbody());
    // The refusal must also leave the first weapon in place, which is why the current weapon is
    // compared with the knife afterwards.
    EXPECT_FALSE(CharacterCombat::SetWeapon(player, Kind("Shotgun")));
    EXPECT_EQ(weapons->CurrentWeapon(), knife);
    Frames(60);
    // The weld holds the knife in the hand while the fighter stands.
    EXPECT_LT(knife->Joint()->GetAnchorGap(), 0.005f);
    glm::vec3 hand = player->GetTransform()->Find("HandR")->GetPosition();
    EXPECT_LT(glm::distance(knife->GetTransform()->GetPosition(), hand), 0.12f);
}

TEST_F(WeaponTest, AShotgunTakesTheRiflePoseAndAttacks) {
    BuildArena();
    auto* gun = Give<ShotgunWeapon>(player, "Shotgun");
    ASSERT_TRUE(gun);
    EXPECT_TRUE(CharacterCombat::WeaponController(player)->IsRifleWeapon());
    EXPECT_TRUE(player->IsRifle());
    EXPECT_EQ(Attack(player)->CurrentAttacks(), Attack(player)->_rifleWeaponAttacks);
    // The pose is read from the joint's target rotation, not from where the arm is, so no frames
    // have to pass before the check.
    EXPECT_FLOAT_EQ(Part(player, "UpperArmR")->ConfigurableJoint()->GetTargetRotation().x, 0.5f);
}

// The shotgun fires by itself every reload delay, each shot splitting into
// the buckshot's pellets, the first of them straight along the barrel.
TEST_F(WeaponTest, TheShotgunFiresEveryReloadDelayWithItsPelletCount) {
    BuildArena();
    auto* gun = Give<ShotgunWeapon>(player, "Shotgun");
    ASSERT_TRUE(gun);
    auto buck = engine::Resources::LoadTemplate("Weapons/BuckShot");
    // The count is read from the raw JSON of the root's first component, so the component with
    // _buckEntityCount has to stay first in the template. It is rounded up because a count of 4.5
    // makes five pellets.
    const int pellets = static_cast<int>(std::ceil(buck->Root()["components"][0]["fields"]["_buckEntityCount"].get<float>()));
    const float reload = gun->_reloadDelay;
    const double start = engine::Time::GameTime();
    std::vector<double> shots;
    std::vector<size_t> counts;
    // The window closes 0.1 s after the third shot is due. A fourth would come at 4 * reload,
    // outside the window for any reload delay above 0.1 s.
    while (engine::Time::GameTime() - start < 3 * reload + 0.1) {
        int before = gun->ShotsFired();
        Frames(1);
        // The shot counter is compared frame by frame, so a shot's time is known to within the
        // frame it fell in.
        if (gun->ShotsFired() != before) {
            shots.push_back(engine::Time::GameTime() - start);
            counts.push_back(Pellets().size());
            // The pellets are removed after counting, so the next shot's count does not include
            // these.
            for (BulletBase* p : Pellets()) p->DestroyBullet();
        }
    }
    ASSERT_EQ(shots.size(), 3u);
    for (size_t i = 0; i < shots.size(); ++i) {
        // The first shot is due one full reload after the start, not at once: index 0 is expected
        // at reload, index 1 at 2 * reload.
        EXPECT_NEAR(shots[i], reload * static_cast<double>(i + 1), 1.5 / 60) << "shot " << i;
        EXPECT_EQ(counts[i], static_cast<size_t>(pellets)) << "shot " << i;
    }

    // One shot by hand: the first pellet points exactly along the muzzle.
    gun->Shot();
    std::vector<BulletBase*> fired = Pellets();
    ASSERT_EQ(fired.size(), static_cast<size_t>(pellets));
    glm::vec3 barrel = gun->_spawnBulletPoint->Forward();
    // Both vectors have unit length, so this allows an angle of about a quarter of a degree.
    // Taking front() as the first pellet relies on ForEachComponent visiting components in the
    // order they were created.
    EXPECT_GT(glm::dot(fired.front()->GetTransform()->Forward(), barrel), 0.99999f);
    EXPECT_LT(glm::distance(fired.front()->GetTransform()->GetPosition(), gun->_spawnBulletPoint->GetPosition()), 1e-4f);
}

// The pellets spread in the barrel's own axes: a barrel pointing along
// world x still fans out up and sideways, never past the spread.
TEST_F(WeaponTest, BuckshotSpreadsAroundTheBarrelWhereverItPoints) {
    BuildArena();
    auto buck = engine::Resources::LoadTemplate("Weapons/BuckShot");
    // Two barrels lie along world axes and one is oblique, so a spread computed in world axes
    // instead of the barrel's would fail for at least one of them.
    for (glm::vec3 barrel : {glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), glm::normalize(glm::vec3(0.3f, 0.9f, -0.3f))}) {
        SCOPED_TRACE(barrel.x);
        engine::SceneObject* o = engine::Instantiate(*buck, {0, 10, 0}, engine::Math::LookRotation(barrel), level->SpawnObjectsRoot());
        auto* shot = o->GetComponent<BuckShot>();
        // With this many pellets some should land near the edge of the spread, which the lower
        // bounds below depend on.
        shot->_buckEntityCount = 300;
        const float spread = shot->_spreadRadius;
        // The axes are taken before Initialize, because Initialize destroys the shell once it has
        // split.
        glm::vec3 right = o->GetTransform()->Right(), up = o->GetTransform()->Up();
        shot->Initialize();
        std::vector<BulletBase*> fired = Pellets();
        ASSERT_EQ(fired.size(), 300u);
        float mostRight = 0, mostUp = 0;
        for (BulletBase* p : fired) {
            glm::vec3 d = p->GetTransform()->Forward();
            float along = glm::dot(d, barrel);
            // Dividing by the part along the barrel gives the sideways offset at one unit of
            // distance, the scale on which _spreadRadius is compared. A direction with 0.995 along
            // the barrel and 0.0995 to the right is off by 0.1.
            glm::vec2 off(glm::dot(d, right) / along, glm::dot(d, up) / along);
            EXPECT_LE(glm::length(off), spread + 1e-4f);
            mostRight = std::max(mostRight, std::fabs(off.x));
            mostUp = std::max(mostUp, std::fabs(off.y));
            p->DestroyBullet();
        }
        // The upper bound alone would also pass for pellets that all fly straight or fan out along
        // one axis, so both axes must reach 80% of the spread.
        EXPECT_GT(mostRight, 0.8f * spread);
        EXPECT_GT(mostUp, 0.8f * spread);
        // A frame passes so that the destroyed pellets are freed before the next barrel is tried.
        Frames(1);
    }
}

TEST_F(WeaponTest, BuckshotMakesOnePelletPerWholeIndexBelowItsCount) {
    BuildArena();
    auto buck = engine::Resources::LoadTemplate("Weapons/BuckShot");
    struct Case {
        float count;
        size_t pellets;
    };
    // A count of 4.5 covers the indices 0 to 4 and so makes five pellets, the same as 5. A count
    // of 0 makes none, yet the shell must still be destroyed.
    for (const Case& c : {Case{5, 5}, Case{4.5f, 5}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.count);
        auto* shot = engine::Instantiate(*buck, {0, 10, 0}, glm::quat(1, 0, 0, 0), level->SpawnObjectsRoot())->GetComponent<BuckShot>();
        shot->_buckEntityCount = c.count;
        shot->Initialize();
        // The shell is destroyed inside Initialize but can still be asked here, since no frame has
        // ended to free it.
        EXPECT_TRUE(shot->IsDestroyed());
        EXPECT_EQ(Pellets().size(), c.pellets);
        for (BulletBase* p : Pellets()) p->DestroyBullet();
        Frames(1);
    }
}

// The look-ahead ray covers a whole frame's flight, however fast the pellet
// and however long the frame, so it cannot jump over a fighter.
TEST_F(WeaponTest, AFastPelletHitsAFighterItWouldPassInOneFrame) {
    struct Case {
        float speed;
        double frame;
    };
    // The first pellet covers 300 / 60 = 5 m in its frame, the second 120 / 3 = 40 m. Both start
    // 2.5 m before the torso, so either would end well beyond it.
    for (const Case& c : {Case{300, 1.0 / 60}, Case{120, 1.0 / 3}}) {
        SCOPED_TRACE(c.speed);
        // Starting the engine and the fixture again gives each case an enemy that the previous
        // pellet has not wounded.
        StartEngine();
        ArenaFixture::SetUp();
        BuildArena(-3, 3);
        glm::vec3 torso = Part(enemy, "Torso")->GetTransform()->GetPosition();
        float before = Health(enemy);
        // A pellet that hits is freed at the end of its frame: only a weak reference may outlive it.
        engine::ObjectRef<BulletBase> pellet = FirePellet(torso - glm::vec3(0, 0, 2.5f), {0, 0, 1}, c.speed);
        // The damage is read now because the pellet is gone after the frame.
        float damage = pellet->_damageInfo.Damage;
        Frames(1, c.frame); // one frame carries it 2.5 m past the torso
        EXPECT_FALSE(pellet);
        EXPECT_NEAR(before - Health(enemy), damage, 1e-5f);
    }
}

// The same pellet wounds the fighter in the open and stops at a wall before it.
TEST_F(WeaponTest, APelletThatHitsAWallDoesNoDamage) {
    // The open run is the control: it shows that this shot does wound, so the zero behind the wall
    // is the wall's doing.
    for (bool walled : {false, true}) {
        SCOPED_TRACE(walled ? "behind a wall" : "in the open");
        StartEngine();
        ArenaFixture::SetUp();
        BuildArena(-3, 3);
        glm::vec3 torso = Part(enemy, "Torso")->GetTransform()->GetPosition();
        if (walled) {
            auto* wall = engine::SceneObject::Create("Wall");
            // The wall's centre is 1 m before the torso and the pellet starts 3 m before it, so
            // the wall lies across its path.
            wall->GetTransform()->SetPosition(torso - glm::vec3(0, 0, 1));
            wall->AddComponent<engine::BoxCollider>()->SetSize({2, 3, 0.2f});
        }
        float before = Health(enemy);
        engine::ObjectRef<BulletBase> pellet = FirePellet(torso - glm::vec3(0, 0, 3), {0, 0, 1}, 40);
        const float damage = pellet->_damageInfo.Damage;
        // At 40 m/s the pellet flies about 0.67 m a frame and needs some five frames to reach the
        // torso, so 30 leave ample room.
        ASSERT_TRUE(FramesUntil(30, [&] { return !pellet; }));
        // The extra frames would let a late wound show up before health is compared.
        Frames(30);
        EXPECT_NEAR(before - Health(enemy), walled ? 0.0f : damage, 1e-5f);
    }
}

TEST_F(WeaponTest, AKnifeWoundsOnceAndReArmsOnlyAfterItsDelay) {
    BuildArena();
    auto* knife = Give<KnifeWeapon>(player, "Knife");
    ASSERT_TRUE(knife);
    const float damage = knife->_damageInfo.Damage;
    const float health = Health(enemy);
    // Two parts of the opponent in the same instant: one wound.
    knife->OnTriggerEnter(ColliderOf(enemy, "Torso"));
    // The trigger is called by hand, so no time passes between the two touches and the second
    // meets a knife that has just wounded.
    knife->OnTriggerEnter(ColliderOf(enemy, "Head"));
    EXPECT_FLOAT_EQ(health - Health(enemy), damage);
    // The torso was touched first, so it is the part on record; the head's touch must not
    // overwrite it.
    EXPECT_EQ(enemy->HealthComponent()->LastDamageInfo().DamagedRigidbody, Part(enemy, "Torso")->Rigidbody());
    EXPECT_FALSE(knife->IsActive());
    const double start = engine::Time::GameTime();
    // The limit is 120 frames, about 2 s, so a _damageDelay longer than that would fail here.
    ASSERT_TRUE(FramesUntil(120, [&] { return knife->IsActive(); }));
    EXPECT_NEAR(engine::Time::GameTime() - start, knife->_damageDelay, 1.5 / 60);
    knife->OnTriggerEnter(ColliderOf(enemy, "Head"));
    // Health is measured from the start of the test, so twice the damage means the first wound
    // plus one new one.
    EXPECT_FLOAT_EQ(health - Health(enemy), 2 * damage);
}

TEST_F(WeaponTest, AKnifeLeavesItsOwnSideAlone) {
    BuildArena();
    auto* knife = Give<KnifeWeapon>(player, "Knife");
    ASSERT_TRUE(knife);
    const float health = Health(player);
    // The torso belongs to the knife's own holder, who must lose no health from it.
    knife->OnTriggerEnter(ColliderOf(player, "Torso"));
    EXPECT_FLOAT_EQ(Health(player), health);
    EXPECT_TRUE(knife->IsActive()) << "a touch of its own side must not use up the knife";
}

TEST_F(WeaponTest, ADeathZoneKillsAtOnceWithNoBlow) {
    BuildArena();
    auto zone = engine::Resources::LoadTemplate("Weapons/DeathZone");
    // The zone is placed on the torso itself, so the two overlap from the start and nobody has to
    // walk in.
    engine::Instantiate(*zone, Part(enemy, "Torso")->GetTransform()->GetPosition(), glm::quat(1, 0, 0, 0), level->SpawnObjectsRoot());
    const float health = Health(enemy);
    ASSERT_TRUE(FramesUntil(3, [&] { return !enemy->HealthComponent()->IsAlive(); }));
    EXPECT_FLOAT_EQ(Health(enemy), 0);
    const DamageInfo& kill = enemy->HealthComponent()->LastDamageInfo();
    // The recorded damage equals the health the enemy had left, not a fixed amount.
    EXPECT_FLOAT_EQ(kill.Damage, health);
    // With no body part and no force on record, the kill gives the ragdoll nothing to be pushed
    // by.
    EXPECT_EQ(kill.DamagedRigidbody, nullptr);
    EXPECT_FLOAT_EQ(kill.Force, 0);
    EXPECT_EQ(level->FirstKilled(), enemy);
    EXPECT_TRUE(player->HealthComponent()->IsAlive());
}

TEST_F(WeaponTest, APickUpGoesToTheFirstBareHandedFighterThatTouchesIt) {
    BuildArena();
    auto pickupTemplate = engine::Resources::LoadTemplate("Weapons/WeaponPickup");
    // Puts a pick-up on the floor directly under the fighter, so it is touched without anyone
    // moving, and then gives it its weapon kind.
    auto place = [&](CharacterBase* c, const char* kind) {
        glm::vec3 at = c->CenterPoint()->GetPosition();
        auto* pickup = engine::Instantiate(*pickupTemplate, {at.x, 0, at.z}, glm::quat(1, 0, 0, 0), level->SpawnObjectsRoot())
                           ->GetComponent<SelectionWeaponTrigger>();
        pickup->Spawn(Kind(kind));
        return pickup;
    };
    SelectionWeaponTrigger* knife = place(player, "Knife");
    EXPECT_TRUE(knife->CurrentModel());
    ASSERT_TRUE(FramesUntil(5, [&] { return CharacterCombat::WeaponController(player)->IsWeapon(); }));
    // The pick-up is switched off rather than destroyed, so its pointer can still be asked here.
    EXPECT_FALSE(knife->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(Playing("weapon_pickup"), 1);
    // An armed fighter leaves a second pick-up where it is.
    SelectionWeaponTrigger* gun = place(player, "Shotgun");
    Frames(5);
    EXPECT_TRUE(gun->GetSceneObject()->IsActiveSelf());
    // The player still holds the knife, so a rifle in hand would mean that the second pick-up had
    // replaced it.
    EXPECT_FALSE(CharacterCombat::WeaponController(player)->IsRifleWeapon());
}

TEST_F(WeaponTest, DistinctRandomNumbersStayDistinct) {
    // One lucky draw proves little: two independent picks from two values would differ half the
    // time. Repeating it 200 times makes an accidental pass practically impossible.
    for (int run = 0; run < 200; ++run) {
        std::vector<int> kinds = SelectionWeaponController::GetRandomNumbers(2, 2, false);
        ASSERT_EQ(kinds.size(), 2u);
        EXPECT_NE(kinds[0], kinds[1]);
        // The arguments are how many numbers, the exclusive upper bound and whether repeats are
        // allowed, so this asks for three different values from 0 to 4.
        std::vector<int> points = SelectionWeaponController::GetRandomNumbers(3, 5, false);
        EXPECT_EQ(std::set<int>(points.begin(), points.end()).size(), 3u);
        for (int p : points) EXPECT_TRUE(p >= 0 && p < 5);
    }
    // A request distinct numbers cannot fill is cut to the range, not looped on.
    EXPECT_EQ(SelectionWeaponController::GetRandomNumbers(5, 2, false).size(), 2u);
    // With repeats allowed the range no longer limits the count, so all five come back.
    EXPECT_EQ(SelectionWeaponController::GetRandomNumbers(5, 2, true).size(), 5u);
    // A negative count or an empty range gives an empty list, even with repeats allowed.
    EXPECT_TRUE(SelectionWeaponController::GetRandomNumbers(-1, 3, true).empty());
    EXPECT_TRUE(SelectionWeaponController::GetRandomNumbers(2, 0, true).empty());
}

// Requests the level cannot meet are cut down or refused with an error
// naming the field, never looped on.
TEST_F(WeaponTest, ImpossibleSpawnRequestsAreClampedOrRefused) {
    BuildArena();
    SelectionWeaponController* spawner = level->_selectionWeaponController;
    ASSERT_TRUE(spawner);
    // These are copies of the full lists, because each case cuts the spawner's own lists short and
    // the next one needs them whole again.
    const auto points = spawner->_spawnPoints;
    const auto weapons = spawner->_weapons;
    struct Case {
        const char* what;
        int count;
        bool repeat;
        size_t spawnPoints, weaponKinds;
        size_t spawned;
        const char* error; // nullptr: no error
    };
    // A row holds the count asked for, the repeat flag, the points and kinds available, the
    // pick-ups expected and the error text. Asking for 5 with 3 points gives 3 even with repeats;
    // asking for 3 with 2 kinds and no repeats gives 2.
    const Case cases[] = {
        {"fits", 2, false, 3, 2, 2, nullptr},
        {"none asked", 0, false, 3, 2, 0, nullptr},
        {"more than the points", 5, true, 3, 2, 3, "_spawnWeaponsCount 5 is more than the 3 _spawnPoints"},
        {"more than the kinds", 3, false, 3, 2, 2, "_isRepeatWeapons is off"},
        {"repeats allowed", 3, true, 3, 2, 3, nullptr},
        {"negative", -2, true, 3, 2, 0, "_spawnWeaponsCount is -2"},
        {"no weapons", 2, true, 3, 0, 0, "_weapons is empty"},
        {"no points", 2, true, 0, 2, 0, "_spawnPoints is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spawner->_spawnWeaponsCount = c.count;
        spawner->_isRepeatWeapons = c.repeat;
        // Keeps the first few entries only. The level has to supply at least three points and two
        // weapon kinds, or these ranges would run past the end.
        spawner->_spawnPoints.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(c.spawnPoints));
        spawner->_weapons.assign(weapons.begin(), weapons.begin() + static_cast<std::ptrdiff_t>(c.weaponKinds));
        // A new capture for each case keeps an earlier case's error from satisfying or spoiling
        // this one.
        engine::LogCapture log;
        spawner->Spawn();
        EXPECT_EQ(spawner->Spawned().size(), c.spawned);
        if (c.error) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.error;
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        }
        std::set<const WeaponSettings*> kinds;
        std::set<std::pair<float, float>> at;
        for (SelectionWeaponTrigger* t : spawner->Spawned()) {
            kinds.insert(t->CurrentWeaponSettings().get());
            // Positions go into a set, so two pick-ups on the same point would shrink it below the
            // expected number.
            at.insert({t->GetTransform()->GetPosition().x, t->GetTransform()->GetPosition().z});
            engine::Destroy(t->GetSceneObject());
        }
        EXPECT_EQ(at.size(), c.spawned) << "one pick-up per spawn point";
        if (!c.repeat) {
            EXPECT_EQ(kinds.size(), c.spawned) << "distinct kinds without repeats";
        }
        // The frame lets the destroyed pick-ups go before the next case spawns its own.
        Frames(1);
    }
}

TEST_F(WeaponTest, PickUpsAppearTheSpawnDelayAfterTheMatchStarts) {
    BuildArena();
    SelectionWeaponController* spawner = level->_selectionWeaponController;
    spawner->_spawnWeaponsCount = 2;
    spawner->_isRepeatWeapons = false;
    level->StartLevel();
    const double start = engine::Time::GameTime();
    // The limit is the delay in frames plus ten to spare: a delay of 2 s would allow 130 frames.
    ASSERT_TRUE(FramesUntil(static_cast<int>(spawner->_spawnDelay * 60) + 10, [&] { return !spawner->Spawned().empty(); }));
    EXPECT_NEAR(engine::Time::GameTime() - start, spawner->_spawnDelay, 1.5 / 60);
    ASSERT_EQ(spawner->Spawned().size(), 2u);
    EXPECT_NE(spawner->Spawned()[0]->CurrentWeaponSettings(), spawner->Spawned()[1]->CurrentWeaponSettings());
    EXPECT_NE(spawner->Spawned()[0]->GetTransform()->GetPosition(), spawner->Spawned()[1]->GetTransform()->GetPosition());
}

TEST_F(WeaponTest, ShotsAfterTheFinishAreSilentButStillWound) {
    BuildArena(-1.5f, 1.5f);
    auto* gun = Give<ShotgunWeapon>(player, "Shotgun");
    ASSERT_TRUE(gun);
    Frames(60); // the arm settles in the rifle pose
    // A snapshot around one shot. The sounds and vibrations are read right after firing, but
    // health only once the pellets have had time to arrive.
    struct Shot {
        int sounds, vibrations;
        float health;
    };
    auto fire = [&] {
        Shot before{Playing("shotgun_shot"), engine::Haptics::PlayedCount(gun->_shotFeedBack), Health(enemy)};
        gun->Shot();
        // Health stays 0 here until the frames below have run.
        Shot after{Playing("shotgun_shot"), engine::Haptics::PlayedCount(gun->_shotFeedBack), 0};
        // Pellets must appear both before and after the finish, so the silence later cannot come
        // from a gun that did not fire.
        EXPECT_FALSE(Pellets().empty());
        Frames(10); // the pellets cross the 3 m
        after.health = Health(enemy);
        return std::make_pair(before, after);
    };
    auto [duringBefore, duringAfter] = fire();
    EXPECT_EQ(duringAfter.sounds, duringBefore.sounds + 1);
    EXPECT_EQ(duringAfter.vibrations, duringBefore.vibrations + 1);
    EXPECT_LT(duringAfter.health, duringBefore.health) << "the pellets hit the opponent 3 m ahead";

    level->FinishLevel(true);
    auto [finishedBefore, finishedAfter] = fire();
    EXPECT_EQ(finishedAfter.sounds, finishedBefore.sounds);
    EXPECT_EQ(finishedAfter.vibrations, finishedBefore.vibrations);
    // The survivor lowers the gun at the finish, so aim one pellet by hand.
    glm::vec3 torso = enemy->GetTransform()->Find("Torso")->GetPosition();
    const float health = Health(enemy);
    // It starts 1 m before the torso at 40 m/s, so it arrives within about two frames.
    engine::ObjectRef<BulletBase> pellet = FirePellet(torso - glm::vec3(0, 0, 1), {0, 0, 1}, 40);
    const auto hitSound = pellet->_hitSound;
    const float damage = pellet->_damageInfo.Damage;
    const int sounding = Playing(hitSound); // the first shot's hits may still sound
    ASSERT_TRUE(FramesUntil(10, [&] { return !pellet; }));
    EXPECT_NEAR(Health(enemy), health - damage, 1e-5f);
    // Earlier hit sounds may end in the meantime, so the number may fall but must not rise.
    EXPECT_LE(Playing(hitSound), sounding);
}
