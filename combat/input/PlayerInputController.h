#pragma once
// The player's steering: while the finger is down, every physics step pushes
// the fighter's main body along its own facing (forwards, or backwards while
// the finger is left of where it went down) and, while the finger is above
// that point, helps a fallen fighter up. Only the signs of the offsets count:
// a finger held still pushes forwards, and there is no dead zone. Turning is
// not steered.
//
// Set up by the player's fighter (PlayerImplementation::Initialize) and torn
// down with it; a second Dispose does no harm.
#include "combat/input/NewInputInfo.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>

class CharacterBase;
class CommonInputReader;

class PlayerInputController : public engine::Component {
    ENGINE_TYPE(PlayerInputController, engine::Component)
public:
    /// The fighter steered (the one above this object when empty).
    CharacterBase* _character = nullptr;
    /// The reader listened to (the one on this object when empty).
    CommonInputReader* _inputReader = nullptr;

    /// Where the current press went down, screen pixels.
    glm::vec2 StartDragPosition() const { return _startDragPosition; }

    virtual void Initialize();
    virtual void Dispose();

    static void Reflect(engine::Reflector<PlayerInputController>& r);

private:
    void InputReaderOnOnDrag(const NewInputInfo& info);
    void InputReaderOnOnPointerDownEvent(glm::vec2 position);

    glm::vec2 _startDragPosition{0};
    bool _listening = false;
};
