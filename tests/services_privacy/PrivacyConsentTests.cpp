// The consent flow in the game's own scene, with the country lookup served by
// a local server: a stored acceptance, a listed country in any case, an
// unlisted one, a failed or hanging lookup, the popup's checkbox, and the
// data removal.
#include "../support/EngineFixture.h"
#include "../support/LocalServer.h"

#include "levels/catalogue/LocationManager.h"
#include "services/privacy/PrivacyPolicyManager.h"
#include "services/privacy/PrivacyPolicyPopup.h"
#include "services/privacy/PrivacyPolicyPopupInfo.h"
#include "services/remote/RemoteManager.h"
#include "ui/screens/ScreensManager.h"

#include "core/bootstrap/SessionManager.h"
#include "core/save/StatisticsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/platform/NetworkAccess.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

// Runs the consent flow end to end, from a lookup on a local server to the popup in the loaded
// scene. Boot prepares the server's answer, the lookup settings and an acceptance counter, then
// loads the scene, which starts the check by itself. SettleLookup runs frames until the check ends
// or the popup appears, and the tests then tap widgets at their screen centres. Results are read
// from the counter, the save store and the server's hit count, so the setup has to come before the
// scene load.
glm::vec2 Middle(engine::Component* c) {
    auto corners = c->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

class PrivacyConsentTest : public EngineFixture {
protected:
    // The network mode is static and outlives the fixture, so it is put back for whatever test
    // runs next in this process.
    void TearDown() override {
        engine::NetworkAccess::Set(engine::NetworkAccessMode::LoopbackOnly);
        EngineFixture::TearDown();
    }

    /// Boots the game's scene with the lookup at `path` of the local server.
    void Boot(const std::string& path, std::string answer = {}) {
        // An empty answer leaves the path with the server's own reply, as for "/good" and
        // "/error".
        if (!answer.empty()) server.Answer(path, 200, answer);
        auto settings = std::make_shared<LocationRemoteSettings>();
        settings->uri = path.empty() ? server.SilentUrl() : server.Url(path);
        // A failed lookup delivers this value: status "fail" and no country.
        settings->defaultValue = GeoDataInfo{"fail", ""};
        LocationManager::Instance()->locationRemoteSettings = settings;
        // Caps a hanging lookup at one second, well inside the five seconds SettleLookup is
        // willing to wait.
        RemoteManager::Instance()->_requestSettings.totalTimeoutSeconds = 1.0;
        // Added before the scene loads, because a stored acceptance is reported while Boot is
        // still running and would otherwise be missed.
        Privacy()->OnAccepted.Add([this] { ++accepted; });
        // A failed ASSERT returns from Boot only; the calling test carries on.
        ASSERT_TRUE(engine::LoadScene("Main"));
        Frames(2);
    }
    /// Runs frames until the lookup has been answered (bounded in wall-clock time).
    void SettleLookup() {
        auto start = std::chrono::steady_clock::now();
        // Three ways out: the check ended, the popup is up, or five seconds passed. The last one
        // reports nothing, so the caller's expectations have to catch it.
        while (Privacy()->IsChecking() && !PopupShown() &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            Frames(1);
            // Frames run faster than real time here, so the short sleep gives the server and the
            // download time to progress.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // These frames also run when no popup came, which gives an unexpected one time to appear.
        Frames(30); // the popup's show animation
    }
    PrivacyPolicyManager* Privacy() { return PrivacyPolicyManager::Instance(); }
    PrivacyPolicyPopup* Popup() { return ScreensManager::Instance()->GetScreen<PrivacyPolicyPopup>(); }
    bool PopupShown() {
        for (PopupBase* p : ScreensManager::Instance()->ShowedPopups())
            if (dynamic_cast<PrivacyPolicyPopup*>(p)) return true;
        return false;
    }
    // The tap goes through the event system at a screen position, not to the widget directly, so
    // layout and interactability count as they do for a player.
    void Tap(engine::Component* c) {
        engine::EventSystem::Tap(Middle(c));
        Frames(1);
    }

    LocalServer server;
    // Lives in the fixture, not in the engine, so it survives an engine restart and has to be
    // cleared by hand.
    int accepted = 0;
};

TEST_F(PrivacyConsentTest, AStoredAcceptancePassesAtOnceWithoutALookup) {
    engine::SaveStore::Save(PrivacyPolicyManager::AcceptStorageKey, true);
    Boot("/good");
    // Read without SettleLookup: the acceptance has to be reported within Boot itself.
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(Privacy()->IsChecking());
    // Gives a stray request or popup time to show up before both are ruled out.
    Frames(30);
    EXPECT_EQ(server.Hits("/good"), 0);
    EXPECT_FALSE(PopupShown());
}

TEST_F(PrivacyConsentTest, AListedCountryInAnyCaseIsAskedAndTheBoxMustBeTicked) {
    // The last code has a leading space as well as mixed case, so the match has to ignore both.
    for (const char* code : {"de", "DE", " De"}) {
        SCOPED_TRACE(code);
        // Zero on the first pass and one after a completed pass, so the restart happens before the
        // second and third codes only.
        if (accepted) { // a new player on a fresh install
            // The engine goes first, so that anything it writes while closing is deleted with the
            // folder.
            engine.reset();
            std::filesystem::remove_all(saveDir);
            StartEngine();
            accepted = 0;
        }
        Boot("/country", std::string(R"({"status": "success", "country": ")") + code + "\"}");
        SettleLookup();
        ASSERT_TRUE(PopupShown());
        EXPECT_EQ(accepted, 0);
        PrivacyPolicyPopup* popup = Popup();
        // rfind with position 0 can match only at the start, so a result of 0 means the text
        // begins with this phrase.
        EXPECT_EQ(popup->policyTexts[0]->GetText().rfind("Ragdoll Duel keeps", 0), 0u);

        Tap(popup->acceptButton); // not ticked: nothing happens
        EXPECT_EQ(accepted, 0);
        EXPECT_TRUE(PopupShown());
        EXPECT_FALSE(popup->acceptButton->IsInteractable());

        Tap(popup->acceptToggle); // ticked, then unticked again: still nothing
        EXPECT_TRUE(popup->acceptButton->IsInteractable());
        Tap(popup->acceptToggle);
        EXPECT_FALSE(popup->acceptButton->IsInteractable());
        Tap(popup->acceptButton);
        EXPECT_EQ(accepted, 0);

        // Third tap on the box: ticked, unticked, ticked again.
        Tap(popup->acceptToggle);
        Tap(popup->acceptButton);
        EXPECT_EQ(accepted, 1);
        EXPECT_TRUE(Privacy()->IsAccepted());
        // The acceptance counts at the tap, but the popup needs these frames to close.
        Frames(30);
        EXPECT_FALSE(PopupShown());
    }
}

TEST_F(PrivacyConsentTest, AnUnlistedCountryPassesForThisRunOnly) {
    Boot("/country", R"({"status": "success", "country": "US"})");
    SettleLookup();
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(PopupShown());
    // Passing is not consent: the listener was called, yet neither the manager nor the store holds
    // an acceptance, so a later run has to check again.
    EXPECT_FALSE(Privacy()->IsAccepted());
    EXPECT_FALSE(engine::SaveStore::KeyExists(PrivacyPolicyManager::AcceptStorageKey));
}

// The error makes the lookup deliver Boot's default, whose country is empty. An unknown country is
// asked, not let through.
TEST_F(PrivacyConsentTest, AFailedLookupAsksTheUnknownCountry) {
    Boot("/error"); // 500
    SettleLookup();
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(accepted, 0);
}

TEST_F(PrivacyConsentTest, AHangingLookupDoesNotHoldTheMenuAndAsksOnceItsLimitIsOver) {
    Boot(""); // the server that never answers
    EXPECT_EQ(ScreensManager::Instance()->CurrentScreenName(), "GameScreen");
    // Boot ran only two frames after loading, so the one-second limit is still running and the
    // menu is already up.
    EXPECT_TRUE(Privacy()->IsChecking());
    // From the menu on: loading the scene takes seconds of its own under the sanitizers.
    auto start = std::chrono::steady_clock::now();
    SettleLookup();
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(PopupShown());
    // One second of limit plus the animation frames fits in three. A lookup ended only by
    // SettleLookup's five-second bound would fail here.
    EXPECT_LT(waited, 3.0);
}

TEST_F(PrivacyConsentTest, ASecondCheckWhilePendingJoinsTheFirstAndTheAcceptListenerIsAddedOnce) {
    Boot("/country", R"({"status": "success", "country": "FR"})");
    // The scene has already started a check, so this call arrives while that one is pending.
    Privacy()->CheckPrivacyPolicy<PrivacyPolicyPopup>();
    SettleLookup();
    ASSERT_TRUE(PopupShown());
    PrivacyPolicyPopup* popup = Popup();
    // Shown again over itself (a designer's button, a second check): still one listener.
    popup->Show();
    popup->Show();
    Tap(popup->acceptToggle);
    Tap(popup->acceptButton);
    // One listener more per Show would push the count above one for this single tap.
    EXPECT_EQ(accepted, 1);
}

TEST_F(PrivacyConsentTest, RemoveDataThenAPauseLeavesNoSaveFileAndTheNextCheckAsksAgain) {
    Boot("/country", R"({"status": "success", "country": "DE"})");
    SettleLookup();
    PrivacyPolicyPopup* popup = Popup();
    Tap(popup->acceptToggle);
    Tap(popup->acceptButton);
    ASSERT_TRUE(Privacy()->IsAccepted());
    // Statistics, a preference and session time are filled in as well, so the removal has more
    // than the consent to erase.
    StatisticsManager::Instance()->SetStartedLevelsCount(3);
    engine::PreferenceStore::SetInt("volume", 4);
    engine::PreferenceStore::Save();
    Frames(120); // two seconds of play for the session's clock
    SessionManager::Instance()->RememberIngameTime();

    Privacy()->RemoveData();
    // Pausing is a moment when state may be saved; values still held in memory would come back as
    // files here.
    Runtime().Pause(true);
    Runtime().Pause(false);

    std::vector<std::string> left;
    // Looks at regular files directly in the save folder; subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(saveDir))
        if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
    // The streamed part is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(left.empty()) << left.front();
    EXPECT_FALSE(Privacy()->IsAccepted());
    EXPECT_EQ(StatisticsManager::Instance()->StartedLevelsCount(), 0);

    // Clears the acceptance counted earlier in this test, so the final zero speaks for the new
    // check alone.
    accepted = 0;
    Privacy()->CheckPrivacyPolicy<PrivacyPolicyPopup>();
    SettleLookup();
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(accepted, 0);
}

} // namespace
