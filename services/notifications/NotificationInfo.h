#pragma once
// One notification's texts and channel, as handed to a registrar.
#include <string>

struct NotificationInfo {
    std::string NotificationId;
    std::string Title;
    std::string Subtitle;
    std::string Body;
    std::string CategoryIdentifier;
    std::string Data;
    bool ShowBadge = false;
    std::string ChannelName;
    std::string ChannelDescription;
    std::string LargeIconId;
    std::string SmallIconId;
};
