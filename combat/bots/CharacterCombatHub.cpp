/*
 * Fit assembles a fighter's combat components inside one runtime batch and returns the hub without
 * initializing it. Initialize then starts the components, listens for the fighter's death and the
 * level's end, and sets _initialized, which gates StartMatch, Update and Dispose. While that flag
 * is set, Update checks each frame whether the automatic attack may fire. Death or an explicit
 * Dispose shuts the components down and drops both listeners, after which the hub can be
 * initialized again. Components are looked up through CharacterCombat at each use, so a fighter
 * may lack some of them.
 */
#include "combat/bots/CharacterCombatHub.h"

#include "combat/attack/CharacterAnimationHandler.h"
#include "combat/attack/CharacterAnimatorController.h"
#include "combat/attack/CharacterAttackController.h"
#include "combat/attack/CharacterCollisionController.h"
#include "combat/bots/BotStateTransition.h"
#include "combat/bots/CharacterCombat.h"
#include "combat/bots/CharacterCombatSettings.h"
#include "combat/bots/MoveController.h"
#include "combat/characters/AutoDamageController.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/EnemyImplementation.h"
#include "combat/characters/HealthComponent.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "combat/weapons/CharacterWeaponController.h"
#include "levels/lifecycle/CommonLevel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(CharacterCombatSettings)
ENGINE_REGISTER(CharacterCombatHub)

void CharacterCombatSettings::Reflect(engine::Reflector<CharacterCombatSettings>& r) {
    // The strings are the keys used in the designer data, so renaming one here leaves existing
    // data with the old key unmatched.
    r.Field("_attacks", &CharacterCombatSettings::_attacks)
        .Field("_rifleWeaponAttacks", &CharacterCombatSettings::_rifleWeaponAttacks)
        .Field("_hitSound", &CharacterCombatSettings::_hitSound)
        .Field("_animatorController", &CharacterCombatSettings::_animatorController)
        .Field("_winDanceAnimation", &CharacterCombatSettings::_winDanceAnimation)
        .Field("_foreArmPart", &CharacterCombatSettings::_foreArmPart)
        .Field("_armPart", &CharacterCombatSettings::_armPart)
        .Field("_weaponPointPosition", &CharacterCombatSettings::_weaponPointPosition)
        .Field("_weaponPointRotation", &CharacterCombatSettings::_weaponPointRotation)
        .Field("_moveTargetPart", &CharacterCombatSettings::_moveTargetPart)
        .Field("_botSettings", &CharacterCombatSettings::_botSettings);
}

void CharacterCombatHub::Reflect(engine::Reflector<CharacterCombatHub>& r) { r.Field("_character", &CharacterCombatHub::_character); }

namespace {
// Sets added only when it creates the component and never clears it. Callers reset the flag before
// each call; otherwise a component from the template would look new and have its fields
// overwritten.
template <class T> T* Ensure(engine::SceneObject* object, bool& added) {
    if (T* existing = object->GetComponent<T>()) return existing;
    added = true;
    return object->AddComponent<T>();
}
} // namespace

// Goes through the components one by one and fills in fields only on those it has just added.
// Later ones are wired to earlier ones, so the animator and handler must exist before the
// CharacterAnimatorController. Two things are written even on existing components: the bot
// settings, when there are any, and the hub's _character. The caller still has to call Initialize
// on the returned hub.
CharacterCombatHub* CharacterCombatHub::Fit(CharacterBase& character, const CharacterCombatSettings& settings,
                                            std::shared_ptr<EnemySettings> botSettings) {
    engine::SceneObject* root = character.GetSceneObject();
    std::string where = "Fighter " + root->GetName() + ": ";
    engine::Runtime& runtime = engine::Runtime::Current();
    // Every field is set before the new components wake.
    runtime.BeginBatch();

    bool added = false;
    auto* animator = Ensure<engine::Animator>(root, added);
    // An animator from the template keeps its own controller, even when the settings name another.
    if (added && settings._animatorController) animator->SetController(settings._animatorController);
    added = false;
    auto* handler = Ensure<CharacterAnimationHandler>(root, added);
    added = false;
    auto* animation = Ensure<CharacterAnimatorController>(root, added);
    if (added) {
        // The animator and handler may be new or from the template; the controller is wired to
        // whichever is on the root.
        animation->_animator = animator;
        animation->_animationHandler = handler;
        animation->_winDanceAnimation = settings._winDanceAnimation;
    }
    added = false;
    auto* attack = Ensure<CharacterAttackController>(root, added);
    if (added) {
        attack->_character = &character;
        attack->_attacks = settings._attacks;
        attack->_rifleWeaponAttacks = settings._rifleWeaponAttacks;
        attack->_hitSound = settings._hitSound;
    }
    added = false;
    auto* collisions = Ensure<CharacterCollisionController>(root, added);
    if (added) collisions->_character = &character;
    added = false;
    auto* move = Ensure<MoveController>(root, added);
    if (added) {
        move->_character = &character;
        engine::Transform* target = root->GetTransform()->Find(settings._moveTargetPart);
        // A missing part is only logged and Target stays null. The opponent's MoveController then
        // reports the largest float as its distance, so its automatic attack never comes into
        // range.
        if (!target) engine::Log::Error(where + "_moveTargetPart \"" + settings._moveTargetPart + "\" is not a child of the fighter");
        move->_moveTargetInfo.Target = target;
    }
    added = false;
    auto* weapons = Ensure<CharacterWeaponController>(root, added);
    if (added) {
        weapons->_character = &character;
        engine::Transform* foreArm = root->GetTransform()->Find(settings._foreArmPart);
        engine::Transform* arm = root->GetTransform()->Find(settings._armPart);
        // One missing part is enough for the error, yet the part that was found is still wired
        // below.
        if (!foreArm || !arm)
            engine::Log::Error(where + "_foreArmPart \"" + settings._foreArmPart + "\" or _armPart \"" + settings._armPart +
                               "\" is not a child of the fighter; it cannot hold weapons");
        if (foreArm) {
            // The weapon point is a child of the forearm, so it follows the arm. Its local pose
            // comes from the settings; the default position of (0, -0.3, 0) puts it 0.3 m along
            // the forearm's negative y axis.
            engine::SceneObject* point = engine::SceneObject::Create("WeaponPoint", foreArm);
            point->GetTransform()->SetLocalPosition(settings._weaponPointPosition);
            point->GetTransform()->SetLocalRotation(settings._weaponPointRotation);
            weapons->_weaponRoot = foreArm;
            weapons->_spawnWeaponPoint = point->GetTransform();
            weapons->_foreArmRigidbody = foreArm->GetComponent<engine::Rigidbody>();
            weapons->_foreArmJoint = foreArm->GetComponent<engine::ConfigurableJoint>();
        }
        if (arm) {
            weapons->_armRigidbody = arm->GetComponent<engine::Rigidbody>();
            weapons->_armJoint = arm->GetComponent<engine::ConfigurableJoint>();
        }
    }
    // Null when the fighter's implementation is not an EnemyImplementation, as with a player-side
    // fighter.
    auto* enemy = dynamic_cast<EnemyImplementation*>(character.CharacterImplementation());
    // The argument wins over the settings' bot. If both are empty, only an enemy gets a
    // BotStateTransition below, and a new one is left without settings from here.
    std::shared_ptr<EnemySettings> bot = botSettings ? botSettings : settings._botSettings;
    if (enemy || bot) {
        added = false;
        auto* transition = Ensure<BotStateTransition>(root, added);
        if (added) {
            transition->_enemy = enemy;
            transition->_character = &character;
        }
        // Outside the added check on purpose of precedence: given settings also replace those of a
        // transition that the template carries, while an empty bot leaves them alone.
        if (bot) transition->_settings = bot;
    }
    added = false;
    auto* hub = Ensure<CharacterCombatHub>(root, added);
    // Set on an existing hub too, so the hub always refers to the fighter passed in.
    hub->_character = &character;
    runtime.EndBatch();
    return hub;
}

CharacterCombatHub* CharacterCombatHub::GetCombatHubOrNull(const CharacterBase* character) {
    return character ? character->GetComponent<CharacterCombatHub>() : nullptr;
}

// Without a _character it logs and stays uninitialized, so Update and StartMatch do nothing. The
// flag is set last, once the components are started and the listeners are in place.
void CharacterCombatHub::Initialize() {
    if (!_character) {
        engine::Log::Error("Fighter " + GetSceneObject()->GetName() + ": CharacterCombatHub._character is not set");
        return;
    }
    // Undoes an earlier Initialize first, so a repeated call does not subscribe to the death and
    // level signals twice. On a first call it returns at once.
    Dispose();
    if (auto* c = CharacterCombat::AnimatorController(_character)) c->Initialize();
    if (auto* c = CharacterCombat::AttackController(_character)) c->Initialize();
    if (auto* c = CharacterCombat::CollisionController(_character)) c->Initialize();
    if (auto* c = CharacterCombat::Bot(_character)) c->Initialize();
    if (auto* c = CharacterCombat::MoveControllerOf(_character)) c->Initialize();
    if (auto* c = CharacterCombat::WeaponController(_character)) c->Initialize();
    _character->OnKilled().Add(this, &CharacterCombatHub::CharacterBaseOnOnKilled);
    if (CommonLevel* level = _character->Level()) {
        // The level and the token are kept together because Dispose needs both to remove this
        // listener. A fighter without a level still fights; it just gets no level-end callback and
        // so no win dance.
        _level = level;
        _levelFinishedToken = level->OnLevelFinished.AddListener([this](const CommonLevelFinishInfo& info) { CurrentLevelOnOnLevelFinished(info); });
    }
    _initialized = true;
}

void CharacterCombatHub::StartMatch() {
    // Ignored before Initialize and after Dispose, so the bot of a dead fighter is not started.
    if (!_initialized) return;
    if (auto* bot = CharacterCombat::Bot(_character)) bot->StartMatch();
}

void CharacterCombatHub::Dispose() {
    if (!_initialized) return;
    // Cleared before the components are disposed, so a call that comes back here during the
    // teardown returns at once.
    _initialized = false;
    if (auto* c = CharacterCombat::AnimatorController(_character)) c->Dispose();
    if (auto* c = CharacterCombat::AttackController(_character)) c->Dispose();
    if (auto* c = CharacterCombat::CollisionController(_character)) c->Dispose();
    if (auto* c = CharacterCombat::Bot(_character)) c->Dispose();
    if (auto* c = CharacterCombat::MoveControllerOf(_character)) c->Dispose();
    if (auto* c = CharacterCombat::WeaponController(_character)) c->Dispose();
    _character->OnKilled().Remove(this, &CharacterCombatHub::CharacterBaseOnOnKilled);
    // The reference may yield no level, either because there was none at Initialize or because it
    // is no longer available; then there is nothing to unsubscribe from.
    if (CommonLevel* level = _level.Get()) level->OnLevelFinished.RemoveListener(_levelFinishedToken);
    _level = {};
    _levelFinishedToken = 0;
}

// Disposing on death also removes the level listener, so a fighter that died earlier gets no dance
// when the level ends.
void CharacterCombatHub::CharacterBaseOnOnKilled(CharacterBase*) { Dispose(); }

void CharacterCombatHub::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo&) {
    // A fighter without a health component counts as not alive here and does not dance.
    if (!_character->HealthComponent() || !_character->HealthComponent()->IsAlive()) return;
    if (auto* animation = CharacterCombat::AnimatorController(_character)) animation->SetDanceAnimation();
}

// Fires the automatic attack only when all conditions hold in the same frame: the auto damage is
// active, attacking is allowed, a current attack exists, the ragdoll is not limp and the opponent
// is in range. The current attack is checked for null before its AttackDistance is read.
void CharacterCombatHub::Update() {
    if (!_initialized) return;
    ::AutoDamageController* autoDamage = _character->AutoDamageController();
    CharacterAttackController* attack = CharacterCombat::AttackController(_character);
    MoveController* move = CharacterCombat::MoveControllerOf(_character);
    if (!autoDamage || !autoDamage->IsActive() || !attack || !attack->CanAttack || !attack->CurrentAttack() || !move) return;
    // A limp fighter throws nothing; its attacks wait for the recovery.
    if (_character->CharacterRagdoll() && _character->CharacterRagdoll()->IsRagdollActive()) return;
    // Measures again rather than relying on MoveController::Update, which may not have run yet
    // this frame, so the range test does not use last frame's positions.
    move->Refresh();
    // Strictly nearer: with an AttackDistance of 1.5, an offset of 1.4 attacks and exactly 1.5
    // does not.
    if (move->OffsetToTarget() < attack->CurrentAttack()->AttackDistance) _character->Attack();
}
