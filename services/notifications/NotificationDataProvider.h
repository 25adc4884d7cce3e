#pragma once
// The notification definitions of the game and their infos by category.
#include "services/notifications/NotificationData.h"

#include "engine/data/Reflect.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NotificationDataProvider {
    std::vector<std::shared_ptr<NotificationData>> localCategories;
    /// One info per definition, in order; built by Initialize.
    std::vector<NotificationInfo> LocalCategoriesInfo;

    void Initialize();
    /// The first info of `categoryId`; none (and an error naming it) when the
    /// definitions have no such category.
    std::optional<NotificationInfo> GetNotificationInfo(const std::string& categoryId) const;

    static void Reflect(engine::Reflector<NotificationDataProvider>& r) {
        r.Field("localCategories", &NotificationDataProvider::localCategories);
    }
};
