/*
 * Plays bot-against-bot fights in a headless engine and turns what happened into a JSON report.
 * RunHeadlessDuels checks the options, has the seeds played, and passes the results through
 * DuelRunReport and SummarizeDuels. One seed is one Duel: Build loads the arena and hooks the
 * fighters' damage signals, then Loop steps frames and calls Check after each until a fighter dies
 * or time runs out. OnDamage fires from inside those frames, and it, Check and Loop fill the same
 * DuelResult. Build has to succeed before Loop, because the level, the hit templates and the start
 * time come from it.
 */
#include "lab/DuelRunner.h"

#include "lab/ParallelDuels.h"

#include "combat/attack/CharacterAttackController.h"
#include "combat/bots/BotStateTransition.h"
#include "combat/bots/CharacterCombat.h"
#include "lab/DuelArenaLevel.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/EnemySettings.h"
#include "combat/characters/HealthComponent.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "combat/weapons/BulletBase.h"
#include "combat/weapons/CharacterWeaponController.h"
#include "combat/weapons/KnifeWeapon.h"
#include "combat/weapons/SelectionWeaponController.h"
#include "combat/weapons/WeaponBase.h"
#include "core/time/TimeManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/json/JsonText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

/// Beyond the floor's edge by more than this (m), a fighter's root counts as out.
constexpr float kArenaMargin = 0.3f;

/// What may have dealt a hit: its kind and template, and how far its force may spread.
struct HitTemplate {
    std::string Kind;
    // Damage and ForceMultiplier are compared with the hit almost exactly, while Force is the
    // middle of the accepted range.
    DamageInfo Info;
    // Half-width of the accepted force range, in the units of Force. Zero for knives and
    // projectiles, whose force is expected as written in their data.
    float ForceSpread = 0;
};

// The tolerance is relative to b but does not shrink below 1e-4: for b = 50 it is 0.005, for b =
// 0.5 it is 0.0001. Without that floor a b of zero would demand exact equality.
bool Same(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(b)); }

// A template with Force 200 and ForceSpread 20 accepts forces from 179.999 to 220.001; the extra
// 0.001 absorbs rounding when the spread is zero.
bool Matches(const DamageInfo& hit, const HitTemplate& t) {
    return Same(hit.Damage, t.Info.Damage) && Same(hit.ForceMultiplier, t.Info.ForceMultiplier) &&
           hit.Force >= t.Info.Force - t.ForceSpread - 1e-3f && hit.Force <= t.Info.Force + t.ForceSpread + 1e-3f;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Adds the unarmed and the rifle-in-hand attacks together, so a hit is recognised whichever set
// the fighter was using. Empty slots and a missing controller add nothing.
void AddMelee(const CharacterAttackController* attack, bool isPlayer, std::vector<HitTemplate>& out) {
    if (!attack) return;
    for (const auto* list : {&attack->_attacks, &attack->_rifleWeaponAttacks})
        for (const auto& a : *list)
            if (a) {
                // The random part of the force is a percentage of the template's force: 400 with
                // 10 percent gives a spread of 40. The absolute value keeps the spread positive
                // for a negative force, which would otherwise turn the range in Matches inside
                // out.
                const DamageInfo& t = a->DamageTemplate(isPlayer);
                out.push_back({"melee", t, std::fabs(t.Force) * static_cast<float>(a->PercentageRandomForce) / 100.0f});
            }
}

/// The hit templates a weapon template brings, read from its data: a
/// knife's own, and the projectiles' of a shotgun (its shot and the shot's pellets).
void AddWeaponTemplates(const engine::Template& weapon, std::vector<HitTemplate>& out, int depth = 0) {
    // Templates name each other by path, so a chain could loop. Depths 0 to 4 are read and
    // anything deeper is dropped, which ends the recursion.
    if (depth > 4) return;
    const nlohmann::json& root = weapon.Root();
    if (!root.contains("components") || !root["components"].is_array()) return;
    for (const nlohmann::json& c : root["components"]) {
        // Components that are malformed or have no fields are passed over without an error, since
        // there is nothing in them to match a hit against.
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string() || !c.contains("fields")) continue;
        const engine::TypeInfo* type = engine::TypeRegistry::Find(c["type"].get<std::string>());
        if (!type) continue;
        const nlohmann::json& fields = c["fields"];
        // Reads the damage through reflection straight from the JSON, without instantiating the
        // weapon. A missing or unreadable block adds no template, so hits from it would later
        // count as mismatches.
        auto readDamage = [&](const char* kind) {
            if (!fields.contains("_damageInfo")) return;
            engine::ReadContext ctx(weapon.File());
            DamageInfo info;
            if (engine::ReadReflected(fields["_damageInfo"], info, ctx)) out.push_back({kind, info, 0});
        };
        // Goes on into the template that a string field names, one level deeper. A field that is
        // absent or not a string, or a template that does not load, ends this branch.
        auto follow = [&](const char* field) {
            if (!fields.contains(field) || !fields[field].is_string()) return;
            if (auto next = engine::Resources::LoadTemplate(fields[field].get<std::string>())) AddWeaponTemplates(*next, out, depth + 1);
        };
        if (type->IsA(KnifeWeapon::StaticType())) readDamage("knife");
        // A shot may carry damage of its own and also name the pellets it releases, so both are
        // gathered under the same kind, "pellet".
        if (type->IsA(BulletBase::StaticType())) {
            readDamage("pellet");
            follow("_buckEntityTemplate");
        }
        // Tried on every component of a known type rather than on one weapon class, so whichever
        // component names a projectile leads to it.
        follow("_bulletTemplate");
    }
}

std::string SideOf(const CharacterBase* c) { return c->CharacterTeam() == CharacterTeam::Player ? "Player" : "Enemy"; }

// Uses the last part of the settings' resource path as the name: "Weapons/Shotgun" gives
// "Shotgun", and a path without a slash is returned whole. A weapon without settings is reported
// as "?".
std::string WeaponName(const WeaponBase* weapon) {
    if (!weapon || !weapon->WeaponSettings) return "?";
    const std::string& path = weapon->WeaponSettings->GetResourcePath();
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// Builds the duel of one seed, runs it and checks it.
class Duel {
public:
    Duel(const DuelRunOptions& options, uint64_t seed, std::ostream* trace) : _options(options), _trace(trace) { _result.Seed = seed; }
    // The engine goes first, while the members its damage handlers point to still exist and before
    // its save directory is deleted. Only a directory made by Build is removed; one given in the
    // options stays. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    ~Duel() {
        _engine.reset();
        if (!_tempSaveDir.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(_tempSaveDir, ec);
        }
    }

    DuelResult Run() {
        // The log's error count belongs to the process, not to this duel, so the duel's share is
        // the difference. Errors from a failed Build are included, with Ran left unset.
        int errorsBefore = engine::Log::ErrorCount();
        if (Build()) {
            _result.Ran = true;
            Loop();
        }
        _result.Errors = engine::Log::ErrorCount() - errorsBefore;
        return _result;
    }

private:
    // Returns false after logging the reason when the arena, a bot or a fighter is unusable; Run
    // then skips Loop.
    bool Build() {
        engine::EngineConfig config;
        config.headless = true;
        config.seed = _result.Seed;
        config.contentDir = _options.ContentDir;
        config.saveDir = _options.SaveDir;
        // Without a given save directory the duel gets its own. The process id separates worker
        // processes and the counter separates duels within one process, for example "duel-4242-1"
        // and then "duel-4242-2".
        if (config.saveDir.empty()) {
            static int runs = 0;
            _tempSaveDir = (std::filesystem::temp_directory_path() /
                            ("duel-" + std::to_string(getpid()) + "-" + std::to_string(++runs)))
                               .string();
            config.saveDir = _tempSaveDir;
        }
        _engine = std::make_unique<engine::Engine>(config);
        TimeManager::Instance();
        // Sounds are optional: if this template does not load, the duel goes on without it, unlike
        // the arena and the bots below.
        if (auto sounds = engine::Resources::LoadTemplate("Arenas/DuelSoundManager"))
            if (engine::SceneObject* o = engine::Instantiate(*sounds)) o->SetName("SoundManager");

        std::string where = "Duel " + std::to_string(_result.Seed) + ": ";
        auto arena = engine::Resources::LoadTemplate(_options.Arena);
        if (!arena) {
            engine::Log::Error(where + "can't load the arena " + _options.Arena);
            return false;
        }
        auto playerBot = engine::Resources::Load<EnemySettings>(_options.PlayerBot);
        if (!playerBot) {
            engine::Log::Error(where + "can't load the player's bot settings \"" + _options.PlayerBot + "\"");
            return false;
        }
        std::shared_ptr<EnemySettings> enemyBot;
        // An empty EnemyBot is allowed and leaves a null override, while a name that fails to load
        // stops the duel.
        if (!_options.EnemyBot.empty() && !(enemyBot = engine::Resources::Load<EnemySettings>(_options.EnemyBot))) {
            engine::Log::Error(where + "can't load the enemy's bot settings \"" + _options.EnemyBot + "\"");
            return false;
        }
        engine::SceneObject* object = engine::Instantiate(*arena);
        _level = object ? object->GetComponent<DuelArenaLevel>() : nullptr;
        if (!_level) {
            engine::Log::Error(where + "the arena " + _options.Arena + " has no DuelArenaLevel");
            return false;
        }
        // Both overrides are set before Initialize so that they are already in place when the
        // level sets itself up.
        _level->PlayerBotOverride = playerBot;
        _level->EnemyBotOverride = enemyBot;
        _level->Initialize();
        // Later code takes both sides for granted: OnDamage looks for an opponent and
        // MeasureStance compares two fighters.
        if (_level->Characters().size() < 2 || !_level->GetCharacter(CharacterTeam::Player) || !_level->GetCharacter(CharacterTeam::Enemy)) {
            engine::Log::Error(where + "the arena needs a Player and an Enemy fighter");
            return false;
        }
        for (CharacterBase* c : _level->Characters()) {
            if (!c->HealthComponent()) {
                engine::Log::Error(where + "fighter " + c->GetSceneObject()->GetName() + " has no HealthComponent");
                return false;
            }
            // Subscribed before StartLevel so that no hit of the fight is missed. The capture of c
            // tells OnDamage who was struck, because the handler looks to the DamageInfo only for
            // the blow itself.
            c->HealthComponent()->OnDamage().Add(this, [this, c](const DamageInfo& info) { OnDamage(c, info); });
        }
        CollectWeaponTemplates();
        _level->StartLevel();
        // Time and physics steps are measured from here, so loading and setup do not count towards
        // the duel's length or its limit.
        _startTime = engine::Time::GameTime();
        _startSteps = _engine->GetRuntime().Time().fixedStepCount;
        RefreshBodies();
        // Runs last, once the level has started and the baselines are taken, but before Loop steps
        // its first frame.
        if (_options.OnStarted) _options.OnStarted(_engine->GetRuntime());
        return true;
    }

    // Gathers templates for each weapon the level can hand out, whether or not a fighter picks it
    // up. They stay fixed for the duel, while melee templates are rebuilt at each hit.
    void CollectWeaponTemplates() {
        if (SelectionWeaponController* weapons = _level->_selectionWeaponController)
            for (const auto& w : weapons->_weapons)
                if (w && w->WeaponTemplate) AddWeaponTemplates(*w->WeaponTemplate, _weaponTemplates);
    }

    // Names the source of a hit by comparing its numbers with the known templates, then counts it.
    // A hit that fits none is a mismatch: the damage applied differs from what the data says.
    void OnDamage(CharacterBase* struck, const DamageInfo& info) {
        std::string kind;
        // A death zone is told apart by having no struck body, no force and no multiplier. Testing
        // this first keeps such kills out of the template search and the knock-out count.
        if (!info.DamagedRigidbody && info.Force == 0 && info.ForceMultiplier == 0) {
            kind = "deathZone";
            ++_result.DeathZoneKills;
        } else {
            // With two fighters the one who was not struck is the attacker. If there were more,
            // the last of the others in the list would be taken.
            CharacterBase* attacker = nullptr;
            for (CharacterBase* c : _level->Characters())
                if (c != struck) attacker = c;
            std::vector<HitTemplate> melee;
            if (attacker) AddMelee(CharacterCombat::AttackController(attacker), attacker->CharacterTeam() == CharacterTeam::Player, melee);
            // The first match wins and melee is tried first, so a hit that fits both a punch and a
            // weapon counts as melee.
            for (const auto* list : {&melee, &_weaponTemplates}) {
                for (const HitTemplate& t : *list)
                    if (Matches(info, t)) {
                        kind = t.Kind;
                        break;
                    }
                if (!kind.empty()) break;
            }
            if (kind == "melee") ++_result.MeleeHits;
            else if (kind == "knife") ++_result.KnifeHits;
            else if (kind == "pellet") ++_result.PelletHits;
            else {
                kind = "unknown";
                ++_result.DamageMismatches;
                engine::Log::Warning("Duel " + std::to_string(_result.Seed) + ": a hit on " + SideOf(struck) + " (force " +
                                     std::to_string(info.Force) + ", damage " + std::to_string(info.Damage) +
                                     ") matches no template");
            }
            // Counts hits strong enough to reach the level's MinForce, including those of unknown
            // origin. One fighter can be counted many times in a duel.
            if (info.Strength() >= _level->MinForce()) ++_result.KnockOuts;
        }
        // The first hit that finds its victim dead sets the cause; later blows to the body do not
        // replace it. This relies on health being already reduced when the signal fires.
        if (!struck->HealthComponent()->IsAlive() && _result.Cause.empty()) {
            _result.Cause = kind;
            // Remembered so that Check does not report this fighter as having left the arena:
            // being outside the floor is how it died.
            _killedByZone = kind == "deathZone" ? struck : nullptr;
        }
    }

    // Caches the fighters' joints and bodies so that Check need not search the hierarchies each
    // frame. The pointers are not owned, so the lists must be rebuilt when parts are attached or
    // removed.
    void RefreshBodies() {
        _joints.clear();
        _bodies.clear();
        for (CharacterBase* c : _level->Characters()) {
            for (engine::Joint* j : c->GetComponentsInChildren<engine::Joint>(true))
                if (j->GetConnectedBody()) _joints.push_back(j);
            for (engine::Rigidbody* b : c->GetComponentsInChildren<engine::Rigidbody>(true)) _bodies.push_back(b);
        }
    }

    // Runs once after each frame, the deciding one included, because Loop calls it before looking
    // for a killed fighter.
    void Check() {
        int weapons = 0;
        for (CharacterBase* c : _level->Characters()) {
            CharacterWeaponController* controller = CharacterCombat::WeaponController(c);
            WeaponBase* weapon = controller ? controller->CurrentWeapon() : nullptr;
            if (weapon) ++weapons;
            // Records the first weapon each fighter is seen holding, as in "Player:Shotgun". Later
            // weapons of the same fighter are not added.
            if (weapon && !_seenWeapons.count(c)) {
                _seenWeapons[c] = weapon;
                _result.WeaponsTaken.push_back(SideOf(c) + ":" + WeaponName(weapon));
            }
        }
        // Taking or losing a weapon changes which joints and bodies hang under a fighter, so the
        // cached lists are rebuilt when the number of held weapons changes.
        if (weapons != _weaponsHeld) {
            _weaponsHeld = weapons;
            RefreshBodies();
        }
        double gap = 0;
        const engine::Joint* widest = nullptr;
        // A joint added this frame (a weapon's weld) has no rest pose to measure against until it is built.
        for (engine::Joint* j : _joints) {
            if (!j->GetConstraint()) continue;
            double g = j->GetAnchorGap();
            if (g > gap) {
                gap = g;
                widest = j;
            }
        }
        if (_trace) Trace(gap, widest);
        // An infinite gap raises the flag instead of becoming the maximum, so LargestJointGap
        // stays a finite number that can be compared and written to JSON.
        if (!std::isfinite(gap)) _result.AnyNaN = true;
        else _result.LargestJointGap = std::max(_result.LargestJointGap, gap);
        for (engine::Rigidbody* b : _bodies)
            if (!Finite(b->GetPosition()) || !Finite(b->GetVelocity())) _result.AnyNaN = true;

        // Half the floor plus the margin, since positions are measured from the level's origin: a
        // 10 by 8 floor allows 5.3 along x and 4.3 along z.
        glm::vec2 half = _level->_floorSize * 0.5f + glm::vec2(kArenaMargin);
        for (CharacterBase* c : _level->Characters()) {
            if (c == _killedByZone) continue;
            engine::Transform* root = c->CenterPoint();
            if (!root) continue;
            // Measured in the level's own space, so moving or turning the arena does not affect
            // the test. Height is ignored.
            glm::vec3 p = _level->GetTransform()->InverseTransformPoint(root->GetPosition());
            if (std::fabs(p.x) > half.x || std::fabs(p.z) > half.y) _result.LeftArena = true;
        }
        MeasureStance();
    }

    // Measures how the fighters stand to each other, adding the frame's time to running totals. It
    // covers the first two characters and skips the frame if either has no centre point.
    void MeasureStance() {
        const auto& fighters = _level->Characters();
        if (fighters.size() < 2 || !fighters[0]->CenterPoint() || !fighters[1]->CenterPoint()) return;
        const float dt = engine::Time::DeltaTime();
        bool away = false;
        for (size_t i = 0; i < 2; ++i) {
            CharacterBase* self = fighters[i];
            CharacterBase* other = fighters[1 - i];
            if (!self->HealthComponent() || !self->HealthComponent()->IsAlive()) continue;
            glm::vec3 to = other->CenterPoint()->GetPosition() - self->CenterPoint()->GetPosition();
            // A negative dot product means the opponent is more than 90 degrees off the fighter's
            // forward direction. The height difference is dropped so that a jump or a fall does
            // not count as turning away.
            if (glm::dot(self->CurrentForward(), glm::vec3(to.x, 0, to.z)) < 0) away = true;
        }
        // Added once a frame even if both fighters face away, so the total cannot exceed the time
        // measured.
        if (away) _result.FacingAwaySeconds += dt;
        glm::vec3 between = fighters[1]->CenterPoint()->GetPosition() - fighters[0]->CenterPoint()->GetPosition();
        const float apart = std::hypot(between.x, between.z);
        // Length of the current unbroken spell at close range, back to zero as soon as the
        // fighters part. Thirty frames of 1/60 s at 0.8 apart give a clinch of 0.5 s and no press,
        // which needs less than 0.45.
        _clinch = apart < 1.0f ? _clinch + dt : 0;
        _press = apart < 0.45f ? _press + dt : 0;
        _result.LongestClinch = std::max(_result.LongestClinch, _clinch);
        _result.LongestPress = std::max(_result.LongestPress, _press);
    }

    // Writes one CSV row: three leading columns, eight per fighter, then the gap and its joint.
    // The order must stay in step with the header in RunHeadlessDuel, which names the first
    // fighter's columns p_ and the second's e_.
    void Trace(double gap, const engine::Joint* widest) {
        std::ostream& out = *_trace;
        out << _result.Seed << ',' << _result.Frames << ',' << engine::Time::GameTime() - _startTime;
        for (CharacterBase* c : _level->Characters()) {
            engine::Transform* root = c->CenterPoint();
            glm::vec3 p = root ? root->GetPosition() : glm::vec3(0);
            CharacterRagdollController* ragdoll = c->CharacterRagdoll();
            CharacterAttackController* attack = CharacterCombat::AttackController(c);
            BotStateTransition* bot = CharacterCombat::Bot(c);
            // A missing centre point is written as zeros and a missing bot state as -1, which
            // keeps the number of columns constant.
            out << ',' << p.x << ',' << p.y << ',' << p.z << ',' << c->HealthComponent()->CurrentHealth() << ','
                << (ragdoll && ragdoll->IsRagdollActive()) << ',' << (ragdoll && ragdoll->IsFall()) << ','
                << (attack && attack->IsAttacking()) << ','
                << (bot && bot->CurrentBotState() ? static_cast<int>(bot->CurrentBotState()->BotState()) : -1);
        }
        out << ',' << gap << ',' << (widest ? widest->GetTransform()->GetParent()->GetSceneObject()->GetName() + "/" + widest->GetSceneObject()->GetName() : std::string()) << '\n';
    }

    void Loop() {
        engine::Runtime& runtime = _engine->GetRuntime();
        const double frame = 1.0 / 60.0;
        while (true) {
            // One frame at a time with a fixed 1/60 s, so the fight does not depend on how fast
            // the machine runs and Check sees each frame.
            runtime.Run(1, frame);
            ++_result.Frames;
            Check();
            double elapsed = engine::Time::GameTime() - _startTime;
            // Tested before the time limit, so a kill in the last frame is still recorded. With a
            // limit of 60, a kill at 60.01 fills in the loser and the cause but leaves the duel
            // undecided.
            if (CharacterBase* killed = _level->FirstKilled()) {
                _result.Decided = elapsed <= _options.MaxSeconds;
                _result.Seconds = elapsed;
                _result.Loser = SideOf(killed);
                if (engine::Transform* root = killed->CenterPoint()) {
                    glm::vec3 p = _level->GetTransform()->InverseTransformPoint(root->GetPosition());
                    _result.LoserX = p.x;
                    _result.LoserZ = p.z;
                }
                // Covers a death that OnDamage did not see, so a finished duel has a cause to be
                // counted under.
                if (_result.Cause.empty()) _result.Cause = "unknown";
                break;
            }
            if (elapsed >= _options.MaxSeconds) {
                // Reports the limit itself rather than the slightly larger time at which the last
                // frame ended.
                _result.Seconds = _options.MaxSeconds;
                break;
            }
        }
        _result.PhysicsSteps = runtime.Time().fixedStepCount - _startSteps;
        int bodies = 0;
        // Counts the rigid bodies of the whole runtime as they are at the end, not just the
        // fighters'. DuelRunReport multiplies this by the physics steps to estimate the work done.
        runtime.ForEachComponent([&](engine::Component* c) {
            if (dynamic_cast<engine::Rigidbody*>(c)) ++bodies;
        });
        _result.Bodies = bodies;
    }

    DuelRunOptions _options;
    // Not owned; null when no trace is wanted. RunHeadlessDuel keeps the stream alive for as long
    // as the duel.
    std::ostream* _trace = nullptr;
    DuelResult _result;
    // Stays empty when the options name a save directory, which tells the destructor to delete
    // nothing.
    std::string _tempSaveDir;
    std::unique_ptr<engine::Engine> _engine;
    DuelArenaLevel* _level = nullptr;
    std::vector<HitTemplate> _weaponTemplates;
    std::vector<engine::Joint*> _joints;
    std::vector<engine::Rigidbody*> _bodies;
    // Holds the first weapon seen for each fighter; Check uses the presence of a key to avoid
    // listing a fighter twice.
    std::map<CharacterBase*, WeaponBase*> _seenWeapons;
    int _weaponsHeld = 0;
    CharacterBase* _killedByZone = nullptr;
    double _startTime = 0;
    // Current spells in seconds, not the longest ones, which are kept in the result.
    double _clinch = 0, _press = 0;
    int _startSteps = 0;
};

// Expects values in ascending order and p from 0 to 1, and interpolates between neighbours. For
// 10, 20, 30, 40 and p = 0.5 the position is 1.5, halfway between 20 and 30, giving 25. An empty
// list gives 0.
double Percentile(std::vector<double> sorted, double p) {
    if (sorted.empty()) return 0;
    double at = p * static_cast<double>(sorted.size() - 1);
    size_t lo = static_cast<size_t>(std::floor(at));
    // Clamped so that p = 1, or a list of one value, does not read past the end.
    size_t hi = std::min(sorted.size() - 1, lo + 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - static_cast<double>(lo));
}

} // namespace

// Times are rounded to thousandths and positions to hundredths, so 12.34567 s becomes 12.346 and
// reading the result back does not restore the full precision. The keys must match those in
// FromJson.
nlohmann::json DuelResult::ToJson() const {
    return {{"seed", Seed},
            {"ran", Ran},
            {"decided", Decided},
            {"seconds", std::round(Seconds * 1000) / 1000},
            {"loser", Loser},
            {"cause", Cause},
            {"loserPosition", {std::round(LoserX * 100) / 100, std::round(LoserZ * 100) / 100}},
            {"meleeHits", MeleeHits},
            {"knifeHits", KnifeHits},
            {"pelletHits", PelletHits},
            {"deathZoneKills", DeathZoneKills},
            {"knockOuts", KnockOuts},
            {"damageMismatches", DamageMismatches},
            {"weaponsTaken", WeaponsTaken},
            {"largestJointGap", LargestJointGap},
            {"anyNaN", AnyNaN},
            {"leftArena", LeftArena},
            {"facingAwaySeconds", std::round(FacingAwaySeconds * 1000) / 1000},
            {"longestClinch", std::round(LongestClinch * 1000) / 1000},
            {"longestPress", std::round(LongestPress * 1000) / 1000},
            {"errors", Errors},
            {"frames", Frames},
            {"physicsSteps", PhysicsSteps},
            {"bodies", Bodies}};
}

// A missing key falls back to the default given here, but a key holding a value of an incompatible
// type makes the JSON library throw.
DuelResult DuelResult::FromJson(const nlohmann::json& j) {
    DuelResult d;
    // The type of the default decides the type read. 0ull keeps a large seed whole where a plain 0
    // would read an int, and 0.0 below keeps the fractions of seconds.
    d.Seed = j.value("seed", 0ull);
    d.Ran = j.value("ran", false);
    d.Decided = j.value("decided", false);
    d.Seconds = j.value("seconds", 0.0);
    d.Loser = j.value("loser", "");
    d.Cause = j.value("cause", "");
    // Taken only as a pair; otherwise both coordinates keep their defaults.
    if (j.contains("loserPosition") && j["loserPosition"].is_array() && j["loserPosition"].size() == 2) {
        d.LoserX = j["loserPosition"][0].get<float>();
        d.LoserZ = j["loserPosition"][1].get<float>();
    }
    d.MeleeHits = j.value("meleeHits", 0);
    d.KnifeHits = j.value("knifeHits", 0);
    d.PelletHits = j.value("pelletHits", 0);
    d.DeathZoneKills = j.value("deathZoneKills", 0);
    d.KnockOuts = j.value("knockOuts", 0);
    d.DamageMismatches = j.value("damageMismatches", 0);
    d.WeaponsTaken = j.value("weaponsTaken", std::vector<std::string>{});
    d.LargestJointGap = j.value("largestJointGap", 0.0);
    d.AnyNaN = j.value("anyNaN", false);
    d.LeftArena = j.value("leftArena", false);
    d.FacingAwaySeconds = j.value("facingAwaySeconds", 0.0);
    d.LongestClinch = j.value("longestClinch", 0.0);
    d.LongestPress = j.value("longestPress", 0.0);
    d.Errors = j.value("errors", 0);
    d.Frames = j.value("frames", 0ll);
    d.PhysicsSteps = j.value("physicsSteps", 0ll);
    d.Bodies = j.value("bodies", 0);
    return d;
}

DuelResult RunHeadlessDuel(const DuelRunOptions& options, uint64_t seed) {
    std::unique_ptr<std::ofstream> trace;
    if (!options.TraceFile.empty()) {
        // Must be asked before opening, because opening creates the file. The column names are
        // then written once, and later duels append their rows beneath them.
        bool fresh = !std::filesystem::exists(options.TraceFile);
        trace = std::make_unique<std::ofstream>(options.TraceFile, std::ios::app);
        if (fresh)
            *trace << "seed,frame,time,p_x,p_y,p_z,p_health,p_limp,p_fall,p_attacking,p_bot,"
                      "e_x,e_y,e_z,e_health,e_limp,e_fall,e_attacking,e_bot,gap,gapJoint\n";
    }
    // Declared after the trace so that it is destroyed first and does not outlive the stream it
    // writes to.
    Duel duel(options, seed, trace.get());
    return duel.Run();
}

// Folds the results into totals, a histogram and pass-or-fail targets. MaxSeconds must be
// positive, which RunHeadlessDuels checks, or the histogram would lack its two kinds of bins.
nlohmann::json SummarizeDuels(const std::vector<DuelResult>& duels, const DuelRunOptions& options) {
    std::vector<double> decidedSeconds;
    int ran = 0, decided = 0, mismatches = 0, nan = 0, leftArena = 0, errors = 0, gapsOver2cm = 0;
    double largestGap = 0, facingAway = 0, longestClinch = 0, longestPress = 0;
    int duelsFacingAway = 0;
    long long melee = 0, knife = 0, pellet = 0, knockOuts = 0;
    std::map<std::string, int> losers, causes, weapons;
    // Bins of five seconds plus a last one for undecided duels: a limit of 60 gives 12 bins and
    // the extra one.
    std::vector<int> histogram(static_cast<size_t>(std::ceil(options.MaxSeconds / 5.0f)) + 1, 0);
    for (const DuelResult& d : duels) {
        if (d.Ran) ++ran;
        if (d.Decided) {
            ++decided;
            decidedSeconds.push_back(d.Seconds);
            ++losers[d.Loser];
            ++causes[d.Cause];
        }
        // A duel decided exactly at 60 s would fall in bin 12, the undecided one, so it is held
        // back to bin 11.
        size_t bin = d.Decided ? std::min(histogram.size() - 2, static_cast<size_t>(d.Seconds / 5.0)) : histogram.size() - 1;
        ++histogram[bin];
        // Mismatches and errors add up occurrences, while NaN, leaving the arena and wide gaps
        // count a duel once however often they happened in it.
        mismatches += d.DamageMismatches;
        if (d.AnyNaN) ++nan;
        if (d.LeftArena) ++leftArena;
        errors += d.Errors;
        if (d.LargestJointGap > 0.02) ++gapsOver2cm;
        largestGap = std::max(largestGap, d.LargestJointGap);
        facingAway += d.FacingAwaySeconds;
        if (d.FacingAwaySeconds > 0) ++duelsFacingAway;
        longestClinch = std::max(longestClinch, d.LongestClinch);
        longestPress = std::max(longestPress, d.LongestPress);
        melee += d.MeleeHits;
        knife += d.KnifeHits;
        pellet += d.PelletHits;
        knockOuts += d.KnockOuts;
        for (const std::string& w : d.WeaponsTaken) ++weapons[w];
    }
    std::sort(decidedSeconds.begin(), decidedSeconds.end());
    // The median over all duels: an undecided duel counts as longer than any decided one.
    std::vector<double> all = decidedSeconds;
    // Twice the limit stands for "longer than the rest" and keeps the list sorted. With a limit of
    // 60, times of 10 and 20 plus one undecided duel give a median of 20; two undecided beside a
    // 10 give 120, which misses the target.
    for (size_t i = all.size(); i < duels.size(); ++i) all.push_back(options.MaxSeconds * 2.0);
    nlohmann::json bins = nlohmann::json::array();
    for (size_t i = 0; i + 1 < histogram.size(); ++i)
        bins.push_back({{"from", 5 * i}, {"to", 5 * (i + 1)}, {"duels", histogram[i]}});
    // The null upper end marks the bin as open: these duels had no decision within the limit.
    bins.push_back({{"from", options.MaxSeconds}, {"to", nullptr}, {"duels", histogram.back()}});
    double share = duels.empty() ? 0 : static_cast<double>(decided) / static_cast<double>(duels.size());
    double median = Percentile(all, 0.5);
    // medianSeconds covers all duels, while the decidedSeconds block covers just the decided ones,
    // so the two can differ: for 10, 20 and one undecided they are 20 and 15. With no decided
    // duels that block holds zeros.
    return {{"duels", duels.size()},
            {"ran", ran},
            {"decidedWithin", options.MaxSeconds},
            {"decided", decided},
            {"decidedShare", share},
            {"medianSeconds", median},
            {"decidedSeconds",
             {{"min", decidedSeconds.empty() ? 0 : decidedSeconds.front()},
              {"p10", Percentile(decidedSeconds, 0.1)},
              {"p25", Percentile(decidedSeconds, 0.25)},
              {"p50", Percentile(decidedSeconds, 0.5)},
              {"p75", Percentile(decidedSeconds, 0.75)},
              {"p90", Percentile(decidedSeconds, 0.9)},
              {"max", decidedSeconds.empty() ? 0 : decidedSeconds.back()}}},
            {"histogram", bins},
            {"losers", losers},
            {"causes", causes},
            {"weaponsTaken", weapons},
            {"hits", {{"melee", melee}, {"knife", knife}, {"pellet", pellet}, {"knockOuts", knockOuts}}},
            {"stance",
             {{"duelsWithAFighterFacingAway", duelsFacingAway},
              {"facingAwaySeconds", std::round(facingAway * 10) / 10},
              {"longestClinch", std::round(longestClinch * 100) / 100},
              {"longestPress", std::round(longestPress * 100) / 100}}},
            {"checks",
             {{"damageMismatches", mismatches},
              {"duelsWithNaN", nan},
              {"duelsLeavingArena", leftArena},
              {"duelsWithJointGapOver2cm", gapsOver2cm},
              {"largestJointGap", largestGap},
              {"errors", errors}}},
            {"targets",
             {{"decidedShareAtLeast95", share >= 0.95},
              {"medianBetween10And30", median >= 10 && median <= 30},
              {"noMismatchNaNOrEscape", mismatches == 0 && nan == 0 && leftArena == 0},
              {"jointGapsUnder2cm", gapsOver2cm == 0}}}};
}

nlohmann::json DuelRunReport(const std::vector<DuelResult>& duels, const DuelRunOptions& options, double wall, int jobs) {
    long long steps = 0;
    double bodySteps = 0, gameSeconds = 0;
    for (const DuelResult& d : duels) {
        steps += d.PhysicsSteps;
        // Weighted duel by duel, since duels can end with different numbers of bodies; multiplying
        // the two sums would give another figure.
        bodySteps += static_cast<double>(d.PhysicsSteps) * d.Bodies;
        gameSeconds += d.Seconds;
    }
    nlohmann::json report;
    report["arena"] = options.Arena;
    report["playerBot"] = options.PlayerBot;
    report["enemyBot"] = options.EnemyBot;
    report["firstSeed"] = options.Seed;
    report["summary"] = SummarizeDuels(duels, options);
    // Wall-clock figures differ from run to run; everything else repeats for the seeds.
    report["timing"] = {{"wallSeconds", wall},
                        {"gameSeconds", gameSeconds},
                        {"simulatedSecondsPerWallSecond", wall > 0 ? gameSeconds / wall : 0},
                        {"physicsSteps", steps}};
    // Wall time is multiplied by the jobs because they share it: 10 s with 4 jobs and 20 million
    // body steps is 2 microseconds per body step. Without any steps it is 0 rather than a division
    // by zero.
    const double perBodyStep = bodySteps > 0 ? wall * 1e6 * jobs / bodySteps : 0;
    // The key differs with several jobs, so a per-job figure is not mistaken for one from a single
    // process.
    if (jobs > 1) {
        report["timing"]["jobs"] = jobs;
        report["timing"]["microsecondsPerBodyStepPerJob"] = perBodyStep;
    } else {
        report["timing"]["microsecondsPerBodyStep"] = perBodyStep;
    }
    if (options.ListDuels) {
        nlohmann::json list = nlohmann::json::array();
        for (const DuelResult& d : duels) list.push_back(d.ToJson());
        report["duels"] = list;
    }
    return report;
}

// Returns 2 for unusable options, 1 if a duel did not run or the report could not be written, and
// 0 otherwise. Undecided duels and missed targets show in the report but do not change the code.
int RunHeadlessDuels(const DuelRunOptions& options) {
    if (options.Count < 1 || options.MaxSeconds <= 0 || options.Arena.empty() || options.PlayerBot.empty()) {
        engine::Log::Error("Headless duels: Count (" + std::to_string(options.Count) + ") must be at least 1, MaxSeconds (" +
                           std::to_string(options.MaxSeconds) + ") positive, Arena and PlayerBot set");
        return 2;
    }
    int jobs = options.Jobs;
    if (jobs > 1 && !options.TraceFile.empty()) {
        engine::Log::Warning("Headless duels: a trace is written by one process; running the duels in one");
        jobs = 1;
    }
    // No more jobs than duels and at least one: 8 jobs for 3 duels become 3, and 0 becomes 1.
    jobs = std::max(1, std::min(jobs, options.Count));
    auto wallStart = std::chrono::steady_clock::now();
    std::vector<DuelResult> duels;
    // Long runs say how far they are, about every tenth.
    int step = std::max(1, options.Count / 10);
    // Progress is logged for runs of 50 duels or more: with 200 duels the step is 20, so at 20, 40
    // and so on. The last duel is reported even when it falls between steps.
    bool allRan = RunDuelsInParallel(options, jobs, duels, [&](int done, int total) {
        if (total >= 50 && (done % step == 0 || done == total))
            engine::Log::Info("Headless duels: " + std::to_string(done) + " of " + std::to_string(total));
    });
    // A duel that came back but failed in Build also makes the run fail, not just one that was
    // lost.
    for (const DuelResult& d : duels) allRan = allRan && d.Ran;
    if (duels.size() != static_cast<size_t>(options.Count))
        engine::Log::Error("Headless duels: " + std::to_string(options.Count - static_cast<int>(duels.size())) +
                           " duels did not come back from their worker processes");
    // Taken before the report is built, so it covers playing the duels and starting their engines
    // but not writing the file.
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    nlohmann::json report = DuelRunReport(duels, options, wall, jobs);
    // The report is written even if some duels did not run, so the results that exist are kept;
    // the return value tells of the rest.
    if (!options.ReportFile.empty()) {
        std::ofstream out(options.ReportFile, std::ios::binary);
        out << engine::JsonText::Write(report, 2) << "\n";
        // A file that could not be opened leaves the stream failed and the writes above without
        // effect, so this one test covers that case too.
        if (!out) {
            engine::Log::Error("Headless duels: can't write the report " + options.ReportFile);
            return 1;
        }
    }
    return allRan ? 0 : 1;
}
