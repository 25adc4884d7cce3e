#pragma once
// A headless game on a pinned calendar: Berlin's zone and a clock that stands
// until a test moves it, so days begin and end where the test says.
#include "../support/EngineFixture.h"

#include "engine/calendar/LocalCalendar.h"
#include "engine/calendar/SystemClock.h"
#include "engine/calendar/SystemTimeZone.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <memory>

class DailyFixture : public EngineFixture {
protected:
    void SetUp() override {
        engine::LocalCalendar::SetZone(std::make_shared<engine::SystemTimeZone>("CET-1CEST,M3.5.0,M10.5.0/3"));
        SetLocal(2027, 3, 5, 10, 0);
        EngineFixture::SetUp();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::SaveStore::SetBackend(nullptr);
        engine::SystemClock::UseReal();
        engine::LocalCalendar::UseSystemZone();
    }
    /// Stops the clock at this Berlin wall time.
    static void SetLocal(int year, int month, int day, int hour, int minute = 0) {
        engine::SystemClock::SetFixed(engine::LocalCalendar::Zone()->ToUtc(engine::DateTime(year, month, day, hour, minute)));
    }
    /// The main scene, with consent given so that no consent popup covers it.
    void BootScene() {
        engine::SaveStore::Save("is_privacy_policy_accepted", true);
        ASSERT_TRUE(engine::LoadScene("Main"));
        Frames(40);
    }
    /// Taps the middle of a widget through the UI's input, as a finger would.
    void Tap(engine::Component* widget) {
        auto corners = widget->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        ASSERT_TRUE(engine::EventSystem::Tap((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f));
        Frames(2);
    }
};
