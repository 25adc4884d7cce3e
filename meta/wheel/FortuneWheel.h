#pragma once
// The game's wheel of fortune: coins, keys and a skin. One free spin per
// local day and one more for a rewarded advert. The prize is granted, with
// the spin it used, in one save at the draw, before the wheel turns, so a
// closed screen or a kill mid-spin never loses it; the stop only shows it.
#include "meta/wheel/BaseWheel.h"
#include "meta/wheel/FortuneWheelConfiguration.h"
#include "meta/wheel/FortuneWheelSlice.h"

#include "core/utils/Event.h"

#include <cstdint>
#include <string>

class FortuneWheel
    : public MonetizationFramework::WheelOfFortune::BaseWheel<FortuneWheelSliceConfiguration, FortuneWheelSlice,
                                                               FortuneWheelConfiguration> {
    ENGINE_TYPE(FortuneWheel, engine::Component)
public:
    static constexpr const char* DefaultConfigurationPath = "Meta/FortuneWheelConfiguration";
    /// In "СurrenciesData.sav", with the prizes: the local day numbers of the last free and advert spins.
    static constexpr const char* FreeSpinDayKey = "fortune_wheel_free_spin_day";
    static constexpr const char* AdvertSpinDayKey = "fortune_wheel_advert_spin_day";

    enum class SpinKind { Free, Advert };

    /// What a stop won, for the screen.
    struct Prize {
        std::string type;
        int32_t amount = 0;
        std::string skinId;
    };
    /// Raised once per spin when the wheel has stopped, with the prize granted at its draw.
    Event<const Prize&> OnStopped;

    void Start() override;

    /// Today's free spin is not used yet (nor one on a later day: a clock set back gives none).
    bool CanSpinFree() const;
    /// Today's free spin is used and its advert spin is not.
    bool CanSpinForAdvert() const;
    /// Spins with today's free or advert spin (call the advert one after a
    /// watched advert); false when that spin is used or a spin runs.
    bool Spin(SpinKind kind, int spinToIndex = -1);
    /// The prize of the last draw.
    const Prize& LastPrize() const { return _lastPrize; }

    static void Reflect(engine::Reflector<FortuneWheel>& r);

protected:
    bool OnTargetChosen(int index) override;
    void OnStoppedOnIndex(int index) override;

private:
    bool Grant(const FortuneWheelSliceConfiguration& slice, const char* dayKey);
    SpinKind _kind = SpinKind::Free;
    Prize _lastPrize;
};
