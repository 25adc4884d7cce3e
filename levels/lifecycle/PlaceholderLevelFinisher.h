#pragma once
// Ends a started level after a few seconds of play: the stand-in for a
// duel in arenas that have no fighters.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

class CommonLevel;

class PlaceholderLevelFinisher : public engine::Component {
    ENGINE_TYPE(PlaceholderLevelFinisher, engine::Component)
public:
    /// Game seconds from the level's start to its finish.
    float _playSeconds = 3;
    bool _isWin = true;

    void Update() override;
    static void Reflect(engine::Reflector<PlaceholderLevelFinisher>& r);

private:
    float _played = 0;
};
