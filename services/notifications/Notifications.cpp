/*
 * Carries a notification from its definition to the screen. The manager copies the definitions
 * into infos, looks one up by category and hands it with its times to the registrar, which on the
 * desktop keeps a list of entries saved after each change. Update drives the registrar's Tick,
 * which shows what is due and raises RuntimePushDetected, and the manager passes that on to its
 * own listeners. Awake has to run first, since it builds the infos and creates the registrar;
 * until then registering returns false.
 */
#include "services/notifications/DesktopNotificationRegistrar.h"
#include "services/notifications/MockNotificationRegistrar.h"
#include "services/notifications/NotificationData.h"
#include "services/notifications/NotificationDataProvider.h"
#include "services/notifications/NotificationManager.h"

#include "engine/calendar/SystemClock.h"
#include "engine/core/Runtime.h"
#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/storage/SaveStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>

ENGINE_REGISTER(NotificationData)
ENGINE_REGISTER(NotificationManager)

// ---------------------------------------------------------------- definitions

void NotificationData::Reflect(engine::Reflector<NotificationData>& r) {
    r.Field("notificationId", &NotificationData::notificationId)
        .Field("title", &NotificationData::title)
        .Field("subtitle", &NotificationData::subtitle)
        .Field("body", &NotificationData::body)
        .Field("categoryIdentifier", &NotificationData::categoryIdentifier)
        .Field("data", &NotificationData::data)
        .Field("showBadge", &NotificationData::showBadge)
        .Field("channelName", &NotificationData::channelName)
        .Field("channelDescription", &NotificationData::channelDescription)
        .Field("largeIconId", &NotificationData::largeIconId)
        .Field("smallIconId", &NotificationData::smallIconId);
}

// Filled by position, so this list must follow the member order of NotificationInfo. Swapping two
// strings there would still compile and put texts in the wrong fields.
NotificationInfo NotificationData::GetInfo() const {
    return NotificationInfo{notificationId, title,        subtitle,           body,        categoryIdentifier, data,
                            showBadge,      channelName,  channelDescription, largeIconId, smallIconId};
}

// Clearing first lets a repeated call rebuild the list without doubling it. Null definitions are
// skipped, so positions here can differ from those in localCategories.
void NotificationDataProvider::Initialize() {
    LocalCategoriesInfo.clear();
    for (const auto& definition : localCategories)
        if (definition) LocalCategoriesInfo.push_back(definition->GetInfo());
}

// Searches the built infos, not the definitions, so before Initialize every lookup fails and logs
// the error.
std::optional<NotificationInfo> NotificationDataProvider::GetNotificationInfo(const std::string& categoryId) const {
    for (const NotificationInfo& info : LocalCategoriesInfo)
        if (info.CategoryIdentifier == categoryId) return info;
    engine::Log::Error("Trying to find category: " + categoryId + " that doesn't exist in config");
    return std::nullopt;
}

// ---------------------------------------------------------------- mock

void MockNotificationRegistrar::RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& timeInfo) {
    engine::Log::Error("NOTIFICATIONS WORK ONLY ON IOS AND ANDROID");
    // Recorded whether or not Initialize has run, so Registered() shows each request in call
    // order.
    _registered.emplace_back(info, timeInfo);
}

// ---------------------------------------------------------------- desktop

namespace {
// The keys must match those FromJson reads. Badge, channel and icon fields are not written, so an
// entry read back after a restart has their defaults; the default presenter needs only title and
// body.
nlohmann::json ToJson(const DesktopNotificationRegistrar::Entry& e) {
    const NotificationInfo& i = e.info;
    return {{"id", i.NotificationId}, {"title", i.Title},       {"subtitle", i.Subtitle}, {"body", i.Body},
            {"category", i.CategoryIdentifier}, {"data", i.Data}, {"fire", e.fireTicks},   {"repeat", e.repeatTicks},
            {"times", e.timesLeft}};
}

// Only an integer "fire" is required, because an entry without a time cannot be scheduled. Missing
// or mistyped texts become empty, a missing "repeat" becomes 0 (no repeat), and "times" is raised
// to at least 1, so a stored 0 reads as 1.
bool FromJson(const nlohmann::json& j, DesktopNotificationRegistrar::Entry& e) {
    if (!j.is_object()) return false;
    auto text = [&](const char* key) { return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string{}; };
    if (!j.contains("fire") || !j["fire"].is_number_integer()) return false;
    e.info.NotificationId = text("id");
    e.info.Title = text("title");
    e.info.Subtitle = text("subtitle");
    e.info.Body = text("body");
    e.info.CategoryIdentifier = text("category");
    e.info.Data = text("data");
    e.fireTicks = j["fire"].get<int64_t>();
    e.repeatTicks = j.contains("repeat") && j["repeat"].is_number_integer() ? j["repeat"].get<int64_t>() : 0;
    e.timesLeft = j.contains("times") && j["times"].is_number_integer() ? std::max(1, j["times"].get<int32_t>()) : 1;
    return true;
}
} // namespace

DesktopNotificationRegistrar::DesktopNotificationRegistrar(Presenter presenter) : _presenter(std::move(presenter)) {
    // An empty std::function throws when called, so Tick relies on a presenter being set here.
    if (!_presenter)
        _presenter = [](const NotificationInfo& info) { return engine::DesktopNotifier::Show(info.Title, info.Body); };
}

// Must run before the first Tick, or entries overdue from the last session would be shown instead
// of skipped.
void DesktopNotificationRegistrar::Initialize() {
    Load();
    const int64_t now = engine::SystemClock::Now().Ticks();
    size_t before = _entries.size();
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [now](Entry& e) { return !SkipPast(e, now); }),
                   _entries.end());
    // The size changes only when an entry is dropped; one that was just moved on to a later repeat
    // is not logged.
    if (_entries.size() != before) engine::Log::Info("Notifications that fell due while the game was closed were skipped");
    // Saved even when nothing was dropped, since SkipPast may have changed times and counts, and
    // unreadable entries leave the file this way.
    Store();
}

// Each missed fire uses up one of the remaining times. With fire 100, repeat 50, 3 times and now
// 160, the entry moves to 150 and then 200 with 1 time left, and is kept. Without a repeat the
// loop stops after one step, the fire time is still past, and the result is false.
bool DesktopNotificationRegistrar::SkipPast(Entry& e, int64_t now) {
    while (e.fireTicks <= now && e.timesLeft > 0) {
        --e.timesLeft;
        if (e.repeatTicks <= 0) break;
        e.fireTicks += e.repeatTicks;
    }
    return e.timesLeft > 0 && e.fireTicks > now;
}

// Adds without looking for an equal entry, so registering a category twice schedules it twice
// unless ResetCategory is called in between. A fire date already past is shown at the next Tick.
void DesktopNotificationRegistrar::RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& timeInfo) {
    Entry e;
    e.info = info;
    e.fireTicks = timeInfo.FireDate.Ticks();
    e.repeatTicks = timeInfo.RepeatInterval.Ticks();
    // TimesToShowCount is a public field and can be set below 1 after construction, so the minimum
    // is applied again.
    e.timesLeft = std::max(1, timeInfo.TimesToShowCount);
    _entries.push_back(e);
    Store();
}

void DesktopNotificationRegistrar::ResetCategory(const std::string& categoryId) {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [&](const Entry& e) { return e.info.CategoryIdentifier == categoryId; }),
                   _entries.end());
    Store();
}

// Works in three steps: collect what is due and move those entries on, save the schedule, then
// show and announce.
void DesktopNotificationRegistrar::Tick() {
    // Runs every frame, so an empty schedule returns before reading the clock.
    if (_entries.empty()) return;
    const int64_t now = engine::SystemClock::Now().Ticks();
    std::vector<NotificationInfo> due;
    for (Entry& e : _entries) {
        if (e.fireTicks > now) continue;
        due.push_back(e.info);
        --e.timesLeft;
        // The fire that is about to be shown is counted first, then repeats already past are
        // counted off unseen. With fire 100, repeat 50, 4 times and now 210, one notification is
        // shown and the entry waits at 250 with 1 time left.
        e.fireTicks = e.repeatTicks > 0 ? e.fireTicks + e.repeatTicks : now;
        // A long pause (a suspended laptop) does not fire a burst of repeats.
        while (e.repeatTicks > 0 && e.fireTicks <= now && e.timesLeft > 0) {
            e.fireTicks += e.repeatTicks;
            --e.timesLeft;
        }
    }
    // Keeps the file from being rewritten on frames where nothing fired.
    if (due.empty()) return;
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.timesLeft <= 0; }),
                   _entries.end());
    // Saved before anything is shown, so a failure while showing does not bring the same
    // notification back at the next start.
    Store();
    // Loops over copies, because a listener may register or reset a category and so change
    // _entries during the loop.
    for (const NotificationInfo& info : due) {
        // The presenter's result is not used: the event is raised even when showing returned
        // false.
        _presenter(info);
        RuntimePushDetected.Invoke(info.CategoryIdentifier, info.Data);
    }
}

void DesktopNotificationRegistrar::Load() {
    _entries.clear();
    nlohmann::json stored = engine::SaveStore::Load(ScheduleKey, nlohmann::json::array(), ScheduleFile);
    // Valid JSON of another shape ends up here; the entries were cleared above, so the schedule is
    // empty and not half read.
    if (!stored.is_array()) {
        engine::Log::Error(std::string(ScheduleFile) + ": " + ScheduleKey + " is not a list; the schedule starts empty");
        return;
    }
    for (const nlohmann::json& j : stored) {
        Entry e;
        if (FromJson(j, e)) _entries.push_back(e);
        else engine::Log::Error(std::string(ScheduleFile) + ": a scheduled notification is unreadable and was dropped");
    }
}

void DesktopNotificationRegistrar::Store() const {
    // An empty schedule is kept as no file at all, which Load reads as an empty list through its
    // default.
    if (_entries.empty()) {
        if (engine::SaveStore::FileExists(ScheduleFile)) engine::SaveStore::DeleteFile(ScheduleFile);
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& e : _entries) list.push_back(ToJson(e));
    engine::SaveStore::Save(ScheduleKey, list, ScheduleFile);
}

// ---------------------------------------------------------------- manager

namespace {
// Returns a reference so callers can assign the slot. The reset listener is added once, on first
// use, and clears the pointer so that it does not outlive a runtime reset. It calls Current()
// again, which by then finds hooked set.
NotificationManager*& Current() {
    static NotificationManager* current = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Runtime::AddResetListener([] { Current() = nullptr; });
    }
    return current;
}

// A function-local static exists from its first use, so a factory can be set regardless of static
// initialization order.
std::function<std::shared_ptr<INotificationRegistrar>()>& Factory() {
    static std::function<std::shared_ptr<INotificationRegistrar>()> factory;
    return factory;
}
} // namespace

NotificationManager* NotificationManager::I() { return Current(); }

void NotificationManager::SetRegistrarFactory(std::function<std::shared_ptr<INotificationRegistrar>()> factory) {
    Factory() = std::move(factory);
}

void NotificationManager::Reflect(engine::Reflector<NotificationManager>& r) {
    r.Field("dataProvider", &NotificationManager::dataProvider);
}

void NotificationManager::Awake() {
    // A later manager leaves the slot alone and still gets a registrar of its own.
    if (!Current()) Current() = this;
    dataProvider.Initialize();
    _notificationRegistrar = Factory() ? Factory()() : std::make_shared<DesktopNotificationRegistrar>();
    // Both listeners are added before Initialize, so a registrar that raises an event while
    // initializing is already heard.
    _notificationRegistrar->AppLaunchFromPushDetected.Add(
        this, [this](const std::string& category, const std::string& data) { AppLaunchFromPushDetected.Invoke(category, data); });
    _notificationRegistrar->RuntimePushDetected.Add(
        this, [this](const std::string& category, const std::string& data) { RuntimePushDetected.Invoke(category, data); });
    _notificationRegistrar->Initialize();
}

void NotificationManager::Update() {
    if (_notificationRegistrar) _notificationRegistrar->Tick();
}

void NotificationManager::OnApplicationFocus(bool focus) {
    if (_notificationRegistrar) _notificationRegistrar->OnApplicationFocused(focus);
}

void NotificationManager::OnDestroy() {
    if (_notificationRegistrar) {
        // The registrar is shared and its maker may still hold it, so the listeners, which capture
        // this, are removed before the manager lets go.
        _notificationRegistrar->AppLaunchFromPushDetected.RemoveAll(this);
        _notificationRegistrar->RuntimePushDetected.RemoveAll(this);
        _notificationRegistrar->Dispose();
        _notificationRegistrar.reset();
    }
    // Another manager's destruction must not clear the first one's slot.
    if (Current() == this) Current() = nullptr;
}

// True means the request reached the registrar, not that anything was shown.
bool NotificationManager::RegisterNotification(const std::string& categoryId, const NotificationTimeInfo& timeInfo) {
    std::optional<NotificationInfo> info = dataProvider.GetNotificationInfo(categoryId);
    if (!info || !_notificationRegistrar) return false;
    _notificationRegistrar->RegisterNotification(*info, timeInfo);
    return true;
}

void NotificationManager::ClearPushCategoryData(const std::string& categoryId) {
    if (_notificationRegistrar) _notificationRegistrar->ResetCategory(categoryId);
}

void NotificationManager::CheckAppLaunchFromPush() {
    if (_notificationRegistrar) _notificationRegistrar->CheckAppLaunchFromPush();
}
