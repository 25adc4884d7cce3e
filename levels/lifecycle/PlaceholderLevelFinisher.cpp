/*
 * Adds up frame time while the CommonLevel it finds is in the Started state, and finishes that
 * level with the preset result once the total reaches `_playSeconds`; frames in other states don't
 * count.
 */
#include "levels/lifecycle/PlaceholderLevelFinisher.h"

#include "levels/lifecycle/CommonLevel.h"

#include "engine/core/Time.h"
#include "engine/data/Reflect.h"

ENGINE_REGISTER(PlaceholderLevelFinisher)

void PlaceholderLevelFinisher::Reflect(engine::Reflector<PlaceholderLevelFinisher>& r) {
    r.Field("_playSeconds", &PlaceholderLevelFinisher::_playSeconds).Field("_isWin", &PlaceholderLevelFinisher::_isWin);
}

void PlaceholderLevelFinisher::Update() {
    CommonLevel* level = GetComponent<CommonLevel>();
    if (!level || level->CurrentState() != CommonLevelState::Started) return;
    _played += engine::Time::DeltaTime();
    if (_played >= _playSeconds) level->FinishLevel(_isWin);
}
