// The notification facade with the mock registrar, and the desktop registrar's
// schedule across restarts and a moving clock.
#include "../support/EngineFixture.h"

#include "services/notifications/DesktopNotificationRegistrar.h"
#include "services/notifications/MockNotificationRegistrar.h"
#include "services/notifications/NotificationManager.h"

#include "engine/calendar/SystemClock.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/storage/SaveStore.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Dereferenced directly, which is fine only for a valid date. Every time in these tests is an
// offset from this 09:00.
const engine::DateTime kNow = *engine::DateTime::TryCreate(2026, 3, 1, 9, 0, 0);

// Body and data are derived from the arguments, so "chest" gives "data-chest" and a test can tell
// which definition a registered notification came from.
std::shared_ptr<NotificationData> Definition(const std::string& category, const std::string& title) {
    auto d = std::make_shared<NotificationData>();
    d->categoryIdentifier = category;
    d->title = title;
    d->body = title + " body";
    d->data = "data-" + category;
    return d;
}

// Each test runs on a fixed clock and moves it by hand, so due times never depend on the real
// time. The facade tests go through MockManager, whose mock records what is registered; the
// schedule tests create the desktop registrar directly and drive it with Tick.
class NotificationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // After the base set-up, so that nothing done there can replace the fixed time.
        engine::SystemClock::SetFixed(kNow);
    }
    void TearDown() override {
        // The factory captures this fixture, so it must be cleared before the fixture goes away.
        NotificationManager::SetRegistrarFactory(nullptr);
        engine::SystemClock::UseReal();
        EngineFixture::TearDown();
    }
    /// A manager with the mock registrar and two definitions; its events are counted.
    NotificationManager* MockManager() {
        mock = std::make_shared<MockNotificationRegistrar>();
        // The factory reads the mock member when it is called, so a second MockManager call gives
        // the second manager its own mock, and the member then refers to that newer one.
        NotificationManager::SetRegistrarFactory([this] { return mock; });
        auto* object = engine::SceneObject::Create("NotificationManager");
        // Definitions and listeners are attached while the object is inactive. Activation then
        // finds the categories in place, and a launch reported at that moment would already be
        // counted.
        object->SetActive(false);
        auto* manager = object->AddComponent<NotificationManager>();
        manager->dataProvider.localCategories = {Definition("comeback", "Come back!"), Definition("chest", "A chest")};
        manager->AppLaunchFromPushDetected.Add([this](const std::string&, const std::string&) { ++launches; });
        manager->RuntimePushDetected.Add([this](const std::string&, const std::string&) { ++arrivals; });
        object->SetActive(true);
        return manager;
    }

    std::shared_ptr<MockNotificationRegistrar> mock;
    int launches = 0;
    int arrivals = 0;
};

TEST_F(NotificationTest, AFireCountBelowOneIsStoredAsOne) {
    // Counts of -3 and 0 become 1, while 1 and 4 stay as they are.
    for (int count : {-3, 0, 1, 4})
        EXPECT_EQ(NotificationTimeInfo(kNow, count, engine::TimeSpan::FromHours(1)).TimesToShowCount, std::max(1, count)) << count;
}

TEST_F(NotificationTest, TheMockReportsNoLaunchAndRegisteringLogsThatItDoesNothingHere) {
    NotificationManager* manager = MockManager();
    EXPECT_TRUE(mock->IsInitialized());
    Frames(3);
    manager->CheckAppLaunchFromPush();
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(arrivals, 0);

    engine::LogCapture log;
    // Registering succeeds and is recorded even though the mock logs an error, so callers on a
    // desktop take the same path as on a phone.
    EXPECT_TRUE(manager->RegisterNotification("chest", NotificationTimeInfo(kNow.AddHours(2), 1, {})));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NOTIFICATIONS WORK ONLY ON IOS AND ANDROID"));
    ASSERT_EQ(mock->Registered().size(), 1u);
    EXPECT_EQ(mock->Registered()[0].first.Title, "A chest");
    EXPECT_EQ(mock->Registered()[0].first.Data, "data-chest");

    // Raised by the registrar: passed on with the same texts.
    std::string category;
    manager->RuntimePushDetected.Add([&](const std::string& c, const std::string&) { category = c; });
    // Raised on the registrar, yet received by both of the manager's listeners: the fixture's
    // counter and the one added just above.
    mock->RuntimePushDetected.Invoke("chest", "data-chest");
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(category, "chest");
}

TEST_F(NotificationTest, AMissingCategoryRegistersNothingAndNamesTheCategory) {
    NotificationManager* manager = MockManager();
    engine::LogCapture log;
    // "daily" is not among the two definitions, so the facade returns false before the registrar
    // is reached.
    EXPECT_FALSE(manager->RegisterNotification("daily", NotificationTimeInfo(kNow, 1, {})));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Trying to find category: daily that doesn't exist in config"));
    EXPECT_TRUE(mock->Registered().empty());
}

TEST_F(NotificationTest, TheStaticAccessorIsTheFirstManagerAndIsClearedWhenItGoes) {
    NotificationManager* first = MockManager();
    NotificationManager* second = MockManager();
    EXPECT_EQ(NotificationManager::I(), first);
    engine::DestroyImmediate(first->GetSceneObject());
    // The accessor is not handed on to the second manager, although that one is still alive. Code
    // using it after the first manager goes has to expect null.
    EXPECT_EQ(NotificationManager::I(), nullptr);
    engine::DestroyImmediate(second->GetSceneObject());
    EXPECT_EQ(NotificationManager::I(), nullptr);
}

TEST_F(NotificationTest, TheDesktopScheduleSurvivesARestartAndFiresWhenDueWithoutABurst) {
    std::vector<std::string> shown;
    auto presenter = [&](const NotificationInfo& info) {
        shown.push_back(info.Title);
        return true;
    };
    NotificationInfo info;
    info.Title = "Come back!";
    info.CategoryIdentifier = "comeback";
    info.Data = "d";
    {
        // This registrar ends with the block, before the restart. What the next one knows can
        // therefore come only from the schedule file.
        DesktopNotificationRegistrar registrar(presenter);
        registrar.Initialize();
        // Due at 10:00, 11:00 and 12:00. The other entry is due at 15:00 the next day and stays
        // untouched while the clock moves.
        registrar.RegisterNotification(info, NotificationTimeInfo(kNow.AddHours(1), 3, engine::TimeSpan::FromHours(1)));
        NotificationInfo other = info;
        other.CategoryIdentifier = "other";
        registrar.RegisterNotification(other, NotificationTimeInfo(kNow.AddHours(30), 1, {}));
    }
    EXPECT_TRUE(engine::SaveStore::FileExists(DesktopNotificationRegistrar::ScheduleFile));

    StartEngine(); // a restart: the schedule is read back
    // The restart may have set the clock, so the time is fixed again before the schedule is read
    // back.
    engine::SystemClock::SetFixed(kNow);
    DesktopNotificationRegistrar registrar(presenter);
    int arrivals = 0;
    registrar.RuntimePushDetected.Add([&](const std::string& category, const std::string& data) {
        ++arrivals;
        EXPECT_EQ(category, "comeback");
        EXPECT_EQ(data, "d");
    });
    registrar.Initialize();
    ASSERT_EQ(registrar.Schedule().size(), 2u);
    // It is still 09:00 and the first entry is due at 10:00, so this tick must show nothing.
    registrar.Tick();
    EXPECT_TRUE(shown.empty());

    engine::SystemClock::Advance(engine::TimeSpan::FromHours(1));
    registrar.Tick();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(arrivals, 1);

    // The clock now reads 15:00, past both remaining repeats. One tick shows a single notification
    // and uses up both, so shown goes from 1 to 2, not 3.
    engine::SystemClock::Advance(engine::TimeSpan::FromHours(5)); // a long sleep: one, not a burst
    registrar.Tick();
    EXPECT_EQ(shown.size(), 2u);
    ASSERT_EQ(registrar.Schedule().size(), 1u); // the repeats are used up

    registrar.ResetCategory("other");
    EXPECT_TRUE(registrar.Schedule().empty());
    // Emptying the schedule removes the file too, so a later start has nothing to read back.
    EXPECT_FALSE(engine::SaveStore::FileExists(DesktopNotificationRegistrar::ScheduleFile));
}

TEST_F(NotificationTest, NotificationsDueWhileTheGameWasClosedAreSkipped) {
    NotificationInfo info;
    info.Title = "Missed";
    {
        DesktopNotificationRegistrar registrar([](const NotificationInfo&) { return true; });
        registrar.Initialize();
        registrar.RegisterNotification(info, NotificationTimeInfo(kNow.AddHours(1), 1, {}));
        // Both entries fall due at 10:00 while no registrar exists, and the clock resumes at
        // 12:00. The single one is dropped; the daily one loses the missed showing, 5 - 1 = 4, and
        // stays.
        registrar.RegisterNotification(info, NotificationTimeInfo(kNow.AddHours(1), 5, engine::TimeSpan::FromDays(1)));
    }
    engine::SystemClock::SetFixed(kNow.AddHours(3));
    int shown = 0;
    // Counts the call and returns true in one expression, since the count is above 0 after the
    // increment.
    DesktopNotificationRegistrar registrar([&](const NotificationInfo&) { return ++shown > 0; });
    registrar.Initialize();
    registrar.Tick();
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(registrar.Schedule().size(), 1u); // the daily one goes on with its next repeat
    EXPECT_EQ(registrar.Schedule()[0].timesLeft, 4);
}

TEST(DesktopNotifierTest, WithoutASessionBusItSaysSoOnceAndTheGameGoesOn) {
    // No session bus and no display to start one from.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Both variables are removed for the whole process, so tests that run later no longer see them
    // either.
    unsetenv("DISPLAY");
    engine::LogCapture log;
    bool first = engine::DesktopNotifier::Show("Title", "Body");
    bool second = engine::DesktopNotifier::Show("Title", "Body");
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // At most one, not exactly one: the result then does not depend on whether an earlier call in
    // the same process has already given the warning.
    EXPECT_LE(log.Count(engine::LogLevel::Warning), 1);
}

} // namespace
