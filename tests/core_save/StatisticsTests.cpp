// Progress counters, the player name and save-on-pause managers.
#include "../support/EngineFixture.h"

#include "core/bootstrap/GameContainer.h"
#include "core/save/DataSaverBase.h"
#include "core/save/PlayerNameSaver.h"
#include "core/save/StatisticsManager.h"

#include "engine/data/Reflect.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/InputField.h"

using engine::SceneObject;

// Checks that progress counters, the player name and a custom saver keep their values in SaveStore
// across an engine restart. StatisticsManager stores each tested write at once, while a
// DataSaverBase type loads when it is initialized and writes on pause and at quit. Tests change
// values through the singletons, read the raw keys back, then call StartEngine and fetch the
// singletons again to prove that the values came from storage.
class StatisticsTest : public EngineFixture {};

TEST_F(StatisticsTest, FreshInstallReadsZerosAndTheDefaultName) {
    StatisticsManager* s = StatisticsManager::Instance();
    EXPECT_EQ(s->CompletedLevelsCount(), 0);
    EXPECT_EQ(s->CompletedBonusLevelsCount(), 0);
    EXPECT_EQ(s->StartedLevelsCount(), 0);
    EXPECT_EQ(s->BattlesCount(), 0);
    EXPECT_EQ(s->CurrentLocationIndex(), 0);
    EXPECT_EQ(s->CurrentLocationLevelIndex(), 0);
    EXPECT_EQ(s->PlayerName(), "Player");
}

TEST_F(StatisticsTest, EveryWriteIsStoredUnderItsKeyAndSurvivesARestart) {
    StatisticsManager* s = StatisticsManager::Instance();
    s->SetCompletedLevelsCount(5);
    s->SetCompletedBonusLevelsCount(2);
    s->SetCurrentLocationLevelIndex(3);
    s->SetPlayerName("Zoë");
    // The full count is the sum of normal and bonus levels: 5 + 2 = 7.
    EXPECT_EQ(s->FullCompletedLevelsCount(), 7);
    // The fallback of -1 cannot be mistaken for a stored count, so a missing key fails the check.
    EXPECT_EQ(engine::SaveStore::Load("completed_levels_count", -1), 5);
    EXPECT_EQ(engine::SaveStore::Load("current_location_level_index", -1), 3);
    StartEngine(); // no pause, no quit: nothing held in memory may be needed
    s = StatisticsManager::Instance();
    EXPECT_EQ(s->FullCompletedLevelsCount(), 7);
    EXPECT_EQ(s->PlayerName(), "Zoë");
}

TEST_F(StatisticsTest, NameInputShowsStoredNameStoresKeystrokesAndEmptyIsKept) {
    auto* o = SceneObject::Create("NameInput");
    auto* field = o->AddComponent<engine::InputField>();
    auto* saver = o->AddComponent<PlayerNameSaver>();
    int changes = 0;
    // Counts announcements, so the test can tell showing the field, which must not write the name
    // back, from typing in it.
    StatisticsManager::Instance()->OnPlayerNameChanged.AddListener([&] { ++changes; });

    saver->Show();
    EXPECT_EQ(field->GetText(), ""); // the default name shows as an empty field
    EXPECT_EQ(changes, 0);
    field->SetText("A");
    field->SetText("Al");
    EXPECT_EQ(StatisticsManager::Instance()->PlayerName(), "Al");
    field->SetText("");
    EXPECT_EQ(StatisticsManager::Instance()->PlayerName(), "");
    // One change for each of "A", "Al" and the empty text. Clearing the field counts as a real
    // edit and is stored as an empty name, not turned back into the default.
    EXPECT_EQ(changes, 3);
    saver->Hide();
    // Hide has to drop the subscription to the field, or this text would replace the stored empty
    // name.
    field->SetText("ignored");
    EXPECT_EQ(StatisticsManager::Instance()->PlayerName(), "");

    StatisticsManager::Instance()->SetPlayerName("Kai");
    saver->Show();
    EXPECT_EQ(field->GetText(), "Kai");
    StatisticsManager::Instance()->SetPlayerName("Player");
    saver->Show();
    EXPECT_EQ(field->GetText(), ""); // a stored name equal to the default shows empty
}

namespace {
// A minimal saver with one stored value. It counts its saves so that a test can tell a pause,
// which saves, from a resume, which must not.
class CounterSaver : public DataSaverBase<CounterSaver> {
    ENGINE_TYPE(CounterSaver, DataSaverBase<CounterSaver>)
public:
    int value = 0;
    int saves = 0;
    void LoadData() override { value = engine::SaveStore::Load("counter", 0); }
    void SaveData() override {
        ++saves;
        engine::SaveStore::Save("counter", value);
    }
};
} // namespace
ENGINE_REGISTER(CounterSaver)

TEST_F(StatisticsTest, SaverLoadsOnInitializeSavesOnPauseAndAtQuitNotOnResume) {
    CounterSaver* c = CounterSaver::Instance();
    EXPECT_EQ(c->value, 0);
    c->value = 4;
    Runtime().Pause(true);
    EXPECT_EQ(c->saves, 1);
    Runtime().Pause(false);
    EXPECT_EQ(c->saves, 1);
    // Changed after the save on pause, so storage still holds 4 here. Reading 9 later proves that
    // the end of the run saved again.
    c->value = 9;
    engine->Run(1); // the run ends with pause and quit: the latest value is on disk
    EXPECT_EQ(engine::SaveStore::Load("counter", 0), 9);
    StartEngine();
    // The restarted instance gets 9 from its own load; without one it would show the member's
    // initial 0.
    EXPECT_EQ(CounterSaver::Instance()->value, 9);
}
