/*
 * Turns the reader's drag reports into forces on the fighter's ragdoll. Initialize finds the
 * fighter and the reader, attaches two handlers and starts the reader; Dispose undoes this. A
 * press stores its start point, and each later report is compared with that point to choose the
 * forces.
 */
#include "combat/input/PlayerInputController.h"

#include "combat/characters/CharacterBase.h"
#include "combat/input/CommonInputReader.h"
#include "combat/ragdoll/CharacterRagdollController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER(PlayerInputController)

void PlayerInputController::Reflect(engine::Reflector<PlayerInputController>& r) {
    r.Field("_character", &PlayerInputController::_character).Field("_inputReader", &PlayerInputController::_inputReader);
}

void PlayerInputController::Initialize() {
    if (!_character) _character = GetComponentInParent<CharacterBase>();
    if (!_inputReader) _inputReader = GetComponent<CommonInputReader>();
    // A repeated Initialize stops here, so the handlers are not attached twice and the reader is
    // not started again.
    if (!_inputReader || _listening) return;
    // Listening before the reader starts, so a press already in progress,
    // which the reader announces again, reaches this controller.
    _inputReader->OnDrag().Add(this, &PlayerInputController::InputReaderOnOnDrag);
    _inputReader->OnPointerDownEvent().Add(this, &PlayerInputController::InputReaderOnOnPointerDownEvent);
    _listening = true;
    _inputReader->Initialize();
}

void PlayerInputController::Dispose() {
    if (!_inputReader || !_listening) return;
    // The handlers can go before the reader is disposed because this controller does not listen
    // for the release.
    _inputReader->OnDrag().Remove(this, &PlayerInputController::InputReaderOnOnDrag);
    _inputReader->OnPointerDownEvent().Remove(this, &PlayerInputController::InputReaderOnOnPointerDownEvent);
    _listening = false;
    _inputReader->Dispose();
}

void PlayerInputController::InputReaderOnOnPointerDownEvent(glm::vec2 position) { _startDragPosition = position; }

void PlayerInputController::InputReaderOnOnDrag(const NewInputInfo& info) {
    CharacterRagdollController* ragdoll = _character ? _character->CharacterRagdoll() : nullptr;
    engine::Transform* center = _character ? _character->CenterPoint() : nullptr;
    if (!ragdoll || !center) return;
    glm::vec3 direction = center->Forward();
    // Keeps the push level. The vector is not brought back to unit length, so a tilted body is
    // pushed less: a forward of (0.6, 0.8, 0) leaves 0.6, which a step of 0.02 s turns into 0.012.
    direction.y = 0;
    direction *= engine::Time::FixedDeltaTime();
    // The two axes are judged separately: a press at (300, 200) with the finger now at (250, 260)
    // pushes backwards and also helps the fighter up.
    if (info.MousePosition.x < _startDragPosition.x) direction = -direction;
    ragdoll->IdleForce(direction);
    if (info.MousePosition.y > _startDragPosition.y) ragdoll->StandUpForce(glm::vec3(0, 1, 0));
}
