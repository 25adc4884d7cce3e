#pragma once
// The desktop's registrar: the schedule lives in its own save file (so it
// survives restarts and is wiped with the rest of the saved data) and a due
// notification is shown through the desktop's notification service while
// the game runs, then raised as RuntimePushDetected. Notifications that fell
// due while the game was closed are skipped (nobody was there to see them);
// their repeats go on.
#include "services/notifications/INotificationRegistrar.h"

#include "engine/calendar/DateTime.h"

#include <functional>
#include <string>
#include <vector>

class DesktopNotificationRegistrar final : public INotificationRegistrar {
public:
    static constexpr const char* ScheduleFile = "Notifications.sav";
    static constexpr const char* ScheduleKey = "scheduled_notifications";

    struct Entry {
        NotificationInfo info;
        int64_t fireTicks = 0;   // engine::DateTime ticks (UTC)
        int64_t repeatTicks = 0; // between two fires
        int32_t timesLeft = 1;
    };

    /// How a due notification is shown (the desktop's service by default).
    using Presenter = std::function<bool(const NotificationInfo&)>;
    explicit DesktopNotificationRegistrar(Presenter presenter = {});

    void Initialize() override;
    void Dispose() override {}
    void RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& timeInfo) override;
    void ResetCategory(const std::string& categoryId) override;
    void OnApplicationFocused(bool) override {}
    /// A desktop notification does not start the game: nothing to report.
    void CheckAppLaunchFromPush() override {}
    void Tick() override;

    const std::vector<Entry>& Schedule() const { return _entries; }

private:
    void Load();
    void Store() const;
    /// Moves an entry past `now` by its repeats; false when none is left.
    static bool SkipPast(Entry& entry, int64_t now);

    Presenter _presenter;
    std::vector<Entry> _entries;
};
