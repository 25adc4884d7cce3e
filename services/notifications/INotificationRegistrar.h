#pragma once
// The platform's local-notification scheduler as the game sees it.
#include "services/notifications/NotificationInfo.h"
#include "services/notifications/NotificationTimeInfo.h"

#include "core/utils/Event.h"

#include <string>

class INotificationRegistrar {
public:
    virtual ~INotificationRegistrar() = default;

    /// The game was started from a notification (category id, data).
    Event<const std::string&, const std::string&> AppLaunchFromPushDetected;
    /// A notification came while the game runs (category id, data).
    Event<const std::string&, const std::string&> RuntimePushDetected;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& timeInfo) = 0;
    virtual void ResetCategory(const std::string& categoryId) = 0;
    virtual void OnApplicationFocused(bool focus) = 0;
    virtual void CheckAppLaunchFromPush() = 0;
    /// Called every frame: a registrar that delivers by itself fires what is due.
    virtual void Tick() {}
};
