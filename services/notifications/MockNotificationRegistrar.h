#pragma once
// The registrar of platforms without notifications (and of tests): records
// what it is asked, logs that registering does nothing here, and reports no
// launch from a notification (none happened).
#include "services/notifications/INotificationRegistrar.h"

#include <utility>
#include <vector>

class MockNotificationRegistrar final : public INotificationRegistrar {
public:
    void Initialize() override { _initialized = true; }
    void Dispose() override { _initialized = false; }
    void RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& timeInfo) override;
    void ResetCategory(const std::string& categoryId) override { _resetCategories.push_back(categoryId); }
    void OnApplicationFocused(bool) override {}
    void CheckAppLaunchFromPush() override {}

    bool IsInitialized() const { return _initialized; }
    const std::vector<std::pair<NotificationInfo, NotificationTimeInfo>>& Registered() const { return _registered; }
    const std::vector<std::string>& ResetCategories() const { return _resetCategories; }

private:
    bool _initialized = false;
    std::vector<std::pair<NotificationInfo, NotificationTimeInfo>> _registered;
    std::vector<std::string> _resetCategories;
};
