#pragma once
// Starts the game on its first frame: advertising first (analytics and
// attribution follow once it is up), then the current level, then the music.
#include "combat/characters/CharacterCountrySettings.h"
#include "core/bootstrap/SingletonBehaviour.h"
#include "media/sound/PlaybackSettings.h"

#include <memory>
#include <string>

class GameManager : public SingletonBehaviour<GameManager> {
    ENGINE_TYPE(GameManager, SingletonBehaviour<GameManager>)
public:
    void Start() override;
    /// A random name and flag for an opponent.
    CharacterCountryInfo RandomCountryInfo() const;

    std::shared_ptr<CharacterCountrySettings> _countrySettings;
    PlaybackSettings _musicSettings = PlaybackSettings::DefaultLoop();
    std::string _musicName;

    static void Reflect(engine::Reflector<GameManager>& r);

private:
    void AdvertisementManagerOnOnInitialized();
};
