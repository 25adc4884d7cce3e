#pragma once
// The notification facade: definitions by category, a platform registrar,
// and its two signals passed on. The first manager becomes the static I()
// and clears it when it goes.
#include "services/notifications/INotificationRegistrar.h"
#include "services/notifications/NotificationDataProvider.h"

#include "core/utils/Event.h"

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>

class NotificationManager : public engine::Component {
    ENGINE_TYPE(NotificationManager, engine::Component)
public:
    static NotificationManager* I();

    NotificationDataProvider dataProvider;

    Event<const std::string&, const std::string&> AppLaunchFromPushDetected;
    Event<const std::string&, const std::string&> RuntimePushDetected;

    /// Makes the registrar of each new manager (the desktop's by default;
    /// tests set a mock). nullptr returns to the default.
    static void SetRegistrarFactory(std::function<std::shared_ptr<INotificationRegistrar>()> factory);

    /// Registers the definition of `categoryId` at `timeInfo`; a category
    /// missing from the definitions registers nothing (an error is logged).
    bool RegisterNotification(const std::string& categoryId, const NotificationTimeInfo& timeInfo);
    void ClearPushCategoryData(const std::string& categoryId);
    void CheckAppLaunchFromPush();
    INotificationRegistrar* Registrar() const { return _notificationRegistrar.get(); }

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

    static void Reflect(engine::Reflector<NotificationManager>& r);

private:
    std::shared_ptr<INotificationRegistrar> _notificationRegistrar;
};
