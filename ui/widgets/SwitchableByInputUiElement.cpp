/*
 * Hides an object on a press and shows it again some time after the release. Show initialises the
 * input reader and subscribes to it, OnPressed hides the root, and OnReleased starts a timer that
 * shows it. Hide undoes the subscriptions, disposes the reader and drops the timer.
 */
#include "ui/widgets/SwitchableByInputUiElement.h"

#include "combat/input/CommonInputReader.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"

ENGINE_REGISTER(SwitchableByInputUiElement)

void SwitchableByInputUiElement::Reflect(engine::Reflector<SwitchableByInputUiElement>& r) {
    using S = SwitchableByInputUiElement;
    r.Field("_rootObject", &S::_rootObject)
        .Field("_delayToShow", &S::_delayToShow)
        .Field("_inputReader", &S::_inputReader)
        .Field("_shouldShowOnDefault", &S::_shouldShowOnDefault);
}

void SwitchableByInputUiElement::Show() {
    // The flag keeps a repeated Show from initialising the reader and subscribing a second time.
    if (engine::Object::IsAlive(_inputReader) && !_listening) {
        _inputReader->Initialize();
        _inputReader->OnPointerDownEvent().Add(this, [this](glm::vec2) { OnPressed(); });
        _inputReader->OnPointerUpEvent().Add(this, [this] { OnReleased(); });
        _listening = true;
    }
    SwitchActivity(_shouldShowOnDefault);
}

void SwitchableByInputUiElement::Hide() {
    // Off the reader before disposing it: its dispose reports a release, which would start the timer.
    if (_listening && engine::Object::IsAlive(_inputReader)) {
        _inputReader->OnPointerDownEvent().RemoveAll(this);
        _inputReader->OnPointerUpEvent().RemoveAll(this);
        _inputReader->Dispose();
    }
    // Cleared even when the reader is gone, so a later Show can subscribe again.
    _listening = false;
    StopTimer();
}

void SwitchableByInputUiElement::SwitchActivity(bool isActive) {
    _isOn = isActive;
    if (engine::Object::IsAlive(_rootObject)) _rootObject->SetActive(isActive);
}

void SwitchableByInputUiElement::OnPressed() {
    // Without this, a timer from the previous release could show the root under the finger.
    StopTimer();
    SwitchActivity(false);
}

void SwitchableByInputUiElement::OnReleased() {
    StopTimer();
    // With a delay of 1.0, a release at 0, a press at 0.3 and a release at 0.4 show the root at
    // 1.4.
    _delayTimer = std::make_unique<CustomUpdate::Timer>(_delayToShow);
    _delayTimer->OnComplete().Add(this, [this] { SwitchActivity(true); });
    _delayTimer->Start();
}

void SwitchableByInputUiElement::StopTimer() {
    if (_delayTimer) _delayTimer->Stop();
    _delayTimer.reset();
}
