/*
 * Looks up the demo screen's widgets by path and links their events, so that clicks, the toggle,
 * typing and the drop-down change texts, a fill bar and a few plain fields a caller can read. Wire
 * must succeed before any of the pointers are used, and the template has to be instantiated before
 * that.
 */
#pragma once
// What a game screen does with the demo template: finds its widgets by
// path from the root and listens to them. Shared by the tests and the demo
// program.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

#include <string>

struct UiDemoWiring {
    engine::Button* clickButton = nullptr;
    engine::Button* cornerButton = nullptr;
    engine::Text* clickCount = nullptr;
    engine::Toggle* sound = nullptr;
    engine::Text* soundLabel = nullptr;
    engine::InputField* name = nullptr;
    engine::Text* greeting = nullptr;
    engine::Dropdown* difficulty = nullptr;
    engine::UiImage* bar = nullptr;
    int clicks = 0;
    int cornerClicks = 0;
    // Stays empty until the drop-down first raises a change; the option selected at load is not
    // copied here.
    std::string chosen;

    template <class T> static T* Find(engine::SceneObject* root, const char* path) {
        engine::Transform* t = root->GetTransform()->Find(path);
        // Null covers both a missing path and an object without a T, so Wire needs one check per
        // widget.
        return t ? t->GetSceneObject()->GetComponent<T>() : nullptr;
    }

    /// False when the template lacks a widget the demo expects.
    bool Wire(engine::SceneObject* root) {
        clickButton = Find<engine::Button>(root, "Safe/Column/ClickButton");
        cornerButton = Find<engine::Button>(root, "Safe/CornerButton");
        clickCount = Find<engine::Text>(root, "Safe/Column/ClickCount");
        sound = Find<engine::Toggle>(root, "Safe/Column/SoundToggle");
        soundLabel = Find<engine::Text>(root, "Safe/Column/SoundToggle/Label");
        name = Find<engine::InputField>(root, "Safe/Column/NameField");
        greeting = Find<engine::Text>(root, "Safe/Column/Greeting");
        difficulty = Find<engine::Dropdown>(root, "Safe/Column/Difficulty");
        bar = Find<engine::UiImage>(root, "Safe/RightColumn/Bar/Fill");
        // Checked before any listener is added, so a failed Wire leaves the widgets' events
        // untouched.
        if (!clickButton || !cornerButton || !clickCount || !sound || !soundLabel || !name || !greeting || !difficulty || !bar)
            return false;
        // The listeners hold `this`: the struct must stay at its address while the widgets can
        // raise events, and wiring the same root twice would count each click twice.
        clickButton->onClick.AddListener([this] {
            ++clicks;
            clickCount->SetText("Clicks: " + std::to_string(clicks));
            // Clicks 0 to 10 give fills 0 to 1 in tenths; the 11th click wraps to 0 and empties
            // the bar.
            bar->SetFillAmount(static_cast<float>(clicks % 11) / 10.0f);
        });
        cornerButton->onClick.AddListener([this] { ++cornerClicks; });
        sound->onValueChanged.AddListener([this](bool on) { soundLabel->SetText(on ? "Sound on" : "Sound off"); });
        name->onValueChanged.AddListener([this](const std::string& v) {
            greeting->SetText(v.empty() ? "Hello, stranger!" : "Hello, " + v + "!");
        });
        difficulty->onValueChanged.AddListener([this](int i) { chosen = difficulty->GetOptions()[i].text; });
        return true;
    }
};
