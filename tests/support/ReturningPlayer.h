#pragma once
// Saves of a player coming back later on the same day: privacy consent given
// and today's daily reward claimed, so no popup covers the menu at start.
#include "meta/daily/DailyRewardPlayerData.h"

#include "engine/calendar/LocalCalendar.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveStore.h"

namespace returning_player {

inline void Save() {
    engine::SaveStore::Save("is_privacy_policy_accepted", true);
    using Keys = DailyRewardPlayerData::SaveKeys;
    engine::SaveBatch day(Keys::FILE_PATH);
    day.Set(Keys::LAST_RECEIVE_DATE_TIME_KEY, engine::LocalCalendar::Now()).Set(Keys::NEXT_TO_RECEIVE_INDEX_KEY, int32_t{1});
    day.Commit();
}

} // namespace returning_player
