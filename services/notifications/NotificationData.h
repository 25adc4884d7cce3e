/*
 * Holds the reflected fields of one notification and turns them into the plain NotificationInfo
 * that registrars take.
 */
#pragma once
// A designer's notification definition, found by its category.
#include "services/notifications/NotificationInfo.h"

#include "engine/data/Asset.h"

class NotificationData : public engine::Asset {
    ENGINE_TYPE(NotificationData, engine::Asset)
public:
    std::string notificationId;
    std::string title;
    std::string subtitle;
    std::string body;
    std::string categoryIdentifier;
    std::string data;
    bool showBadge = false;
    std::string channelName;
    std::string channelDescription;
    std::string largeIconId;
    std::string smallIconId;

    // The result is a copy, so later edits to this asset do not reach infos already handed out.
    NotificationInfo GetInfo() const;

    static void Reflect(engine::Reflector<NotificationData>& r);
};
