/*
 * Collects the daily events of one run and writes them out as JSON. Attach subscribes to the
 * reward and mission managers, whose signals fill the claim list and the counters. Report joins
 * these with the managers' present state. The handlers capture this object, so Detach, which the
 * destructor also calls, must take them off before it goes.
 */
#include "lab/DailyRunStatistics.h"

#include "economy/resources/IHasAmount.h"
#include "economy/resources/RewardSO.h"
#include "meta/daily/DailyRewardManager.h"
#include "meta/missions/DailyMissionManager.h"

#include "engine/calendar/LocalCalendar.h"

#include <cstdio>

namespace {
std::string DateText(engine::DateTime local) {
    char text[16];
    // Month 3 and day 5 are padded to 03 and 05, so the dates also sort correctly as text.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.Year(), local.Month(), local.Day());
    return text;
}
} // namespace

void DailyRunStatistics::Attach() {
    // A second subscription would count each event twice.
    if (_attached) return;
    _attached = true;
    DailyRewardManager::Instance()->OnRewardClaimed.Add(this, [this](const DailyRewardInfoStruct& day) {
        Claim c;
        // The index starts at 0, so index 0 is reported as day 1.
        c.Day = day.dayIndex + 1;
        c.Reward = day.reward ? day.reward->Text() : "";
        // A missing reward, or one without an amount, gives a null pointer here and is recorded
        // with amount 0.
        auto* amount = dynamic_cast<const IHasAmount*>(day.reward.get());
        c.Amount = amount ? amount->Amount() : 0;
        // Taken at the moment of the claim, as a run can pass midnight before Report is called.
        c.LocalDate = DateText(engine::LocalCalendar::Now());
        _claims.push_back(c);
    });
    DailyMissionManager::Instance()->OnAnyMissionCompleted.Add(this, [this](DailyMissionBase*) { ++_missionsCompleted; });
    DailyMissionManager::Instance()->OnAnyMissionClaimed.Add(this, [this](DailyMissionBase* m) {
        const RewardSO* reward = m->MissionSettings() ? m->MissionSettings()->Reward.get() : nullptr;
        if (auto* amount = dynamic_cast<const IHasAmount*>(reward)) _missionCoins += amount->Amount();
    });
}

void DailyRunStatistics::Detach() {
    if (!_attached) return;
    _attached = false;
    // Either manager may already be gone at shutdown, so each is checked before it is used.
    if (DailyRewardManager::HasInstance()) DailyRewardManager::Instance()->OnRewardClaimed.RemoveAll(this);
    if (DailyMissionManager::HasInstance()) {
        DailyMissionManager::Instance()->OnAnyMissionCompleted.RemoveAll(this);
        DailyMissionManager::Instance()->OnAnyMissionClaimed.RemoveAll(this);
    }
}

nlohmann::json DailyRunStatistics::Report() const {
    nlohmann::json r;
    r["localDate"] = DateText(engine::LocalCalendar::Now());
    r["timeZone"] = engine::LocalCalendar::Zone()->Name();
    // Made an array explicitly, so a run without claims writes an empty list and not null.
    nlohmann::json claims = nlohmann::json::array();
    for (const Claim& c : _claims)
        claims.push_back({{"day", c.Day}, {"reward", c.Reward}, {"amount", c.Amount}, {"localDate", c.LocalDate}});
    r["rewardsClaimed"] = claims;
    if (DailyRewardManager::HasInstance()) r["nextRewardDay"] = DailyRewardManager::Instance()->playerData.nextToReceiveIndex + 1;
    r["missionsCompleted"] = _missionsCompleted;
    r["missionCoinsClaimed"] = _missionCoins;
    // Without a mission manager these keys are left out, not written as zero.
    if (DailyMissionManager::HasInstance()) {
        DailyMissionManager* missions = DailyMissionManager::Instance();
        // Asked from the manager, unlike missionsCompleted above, which counts only what was heard
        // since Attach.
        r["missionsClaimed"] = missions->ClaimedCount();
        nlohmann::json active = nlohmann::json::array();
        for (const auto& m : missions->ActiveMissions())
            active.push_back({{"type", m->Type()}, {"progress", m->CurrentProgressText()}, {"completed", m->IsCompleted()}});
        r["activeMissions"] = active;
    }
    return r;
}
