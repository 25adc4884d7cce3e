#pragma once
// The full-screen advert the offline mediation SDK shows in the window: a
// dark backdrop over the whole game, a card naming the format and the
// placement, a countdown on real time, and a close button in the top-right
// corner. An interstitial can be closed once its countdown ends; a rewarded
// advert can be skipped at any time but earns its reward only when closed
// after the countdown. A press on the card is a click on the advert.
//
// The view draws on its own overlay canvas above every screen and swallows
// the pointer, as a real advert's activity would.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/mobile/MediationAdInfo.h"

#include <functional>
#include <string>

namespace engine {

class Button;
class Text;

class SimulatedAdView : public Component {
    ENGINE_TYPE(SimulatedAdView, Component)
public:
    /// Above every game canvas (screens use 0 to a few hundred).
    static constexpr int kSortingOrder = 30000;

    struct Callbacks {
        std::function<void()> onClicked;
        /// Once, as the view closes: whether the countdown had ended.
        std::function<void(bool completed)> onClosed;
    };

    /// Builds the view as a new root object (kept across scene changes).
    /// `seconds`: countdown, real seconds; `autoClose`: close when it ends.
    static SimulatedAdView* Open(MediationAdFormat format, const std::string& placement, float seconds, bool autoClose,
                                 Callbacks callbacks);

    /// The close button's action; an interstitial ignores it before its countdown ends.
    void Close();
    /// A press on the advert itself.
    void ClickAdvert();

    MediationAdFormat Format() const { return _format; }
    bool IsCompleted() const { return _completed; }
    bool CanClose() const { return _completed || _format == MediationAdFormat::Rewarded; }
    float RemainingSeconds() const;
    Button* CloseButton() const { return _closeButton; }
    Button* AdvertButton() const { return _advertButton; }
    Text* CountdownText() const { return _countdown; }

    void Update() override;

private:
    void Refresh();

    MediationAdFormat _format = MediationAdFormat::Interstitial;
    float _seconds = 0;
    float _elapsed = 0;
    bool _autoClose = false;
    bool _completed = false;
    bool _closed = false;
    Callbacks _callbacks;
    Button* _closeButton = nullptr;
    Text* _closeLabel = nullptr;
    Button* _advertButton = nullptr;
    Text* _countdown = nullptr;
};

} // namespace engine
