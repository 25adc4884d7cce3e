// Face expressions: which material, for how long, and what comes back.
#include "../support/EngineFixture.h"

#include "combat/characters/FaceController.h"
#include "combat/characters/FaceSettings.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Drives a face controller on a bare object with a mesh renderer, using the fighters' own face
// settings. A refresh looks up the material for a type and puts it on the renderer, and a refresh
// with a duration also schedules a return to the face before it. The tests run frames to move that
// timer and compare both the reported type and the material shown. The renderer and settings are
// assigned before Initialize, which already shows Idle.
class FaceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        settings = engine::Resources::Load<FaceSettings>("Fighters/FaceSettings");
        ASSERT_TRUE(settings);
        auto* object = engine::SceneObject::Create("Face");
        renderer = object->AddComponent<engine::MeshRenderer>();
        face = object->AddComponent<FaceController>();
        face->_face = renderer;
        face->_faceSettings = settings;
        face->Initialize();
    }
    std::shared_ptr<engine::Material> Shown() const { return renderer->GetSharedMaterial(); }
    // Adding 0.5 rounds to the nearest frame, so 0.45 s becomes 27 frames and 0.1 s becomes 6.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    std::shared_ptr<FaceSettings> settings;
    engine::MeshRenderer* renderer = nullptr;
    FaceController* face = nullptr;
};

TEST_F(FaceTest, TheFightersFaceSettingsHaveEveryExpressionTheGameShows) {
    for (FaceType type : {FaceType::Idle, FaceType::Hit, FaceType::Attack, FaceType::Death, FaceType::Win})
        EXPECT_TRUE(settings->FaceByType(type)) << static_cast<int>(type);
    EXPECT_EQ(settings->FaceByType(FaceType::None), nullptr);
}

// The settings are swapped after Initialize, and the refresh must use the new ones. A type without
// an entry clears the material, but the controller still reports that type as current.
TEST_F(FaceTest, TheFirstEntryOfATypeWinsAndAMissingTypeShowsNoMaterial) {
    auto a = std::make_shared<engine::Material>();
    auto b = std::make_shared<engine::Material>();
    auto own = std::make_shared<FaceSettings>();
    own->_faceInfos = {{FaceType::Hit, a}, {FaceType::Hit, b}};
    face->_faceSettings = own;
    face->RefreshFace(FaceType::Hit);
    EXPECT_EQ(Shown(), a);
    face->RefreshFace(FaceType::Win);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Win);
}

// The return goes to Attack, the face before the timed one, and not to Idle. The checks fall at 27
// and 33 frames, either side of the 30 that make 0.5 s.
TEST_F(FaceTest, ATimedFaceReturnsToThePreviousOne) {
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Idle);
    EXPECT_EQ(Shown(), settings->FaceByType(FaceType::Idle));
    face->RefreshFace(FaceType::Attack);
    face->RefreshFace(FaceType::Hit, 0.5f);
    EXPECT_EQ(Shown(), settings->FaceByType(FaceType::Hit));
    Seconds(0.45);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Hit);
    Seconds(0.1);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Attack);
    EXPECT_EQ(Shown(), settings->FaceByType(FaceType::Attack));
}

// The second request comes at 0.3 s and the check at 0.55 s. The first timer has ended by then,
// while a restarted one would show Hit until 0.8 s.
TEST_F(FaceTest, AskingForTheFaceShownNeitherExtendsNorRestartsItsTimer) {
    face->RefreshFace(FaceType::Hit, 0.5f);
    Seconds(0.3);
    face->RefreshFace(FaceType::Hit, 0.5f);
    Seconds(0.25);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Idle);
}

TEST_F(FaceTest, APermanentFaceOrDisposeCancelsThePendingReturn) {
    face->RefreshFace(FaceType::Hit, 0.5f);
    face->RefreshFace(FaceType::Death);
    Seconds(1);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Death);

    // Death is now the face to return to, so Hit still showing after a second proves that Dispose
    // dropped the timer.
    face->RefreshFace(FaceType::Hit, 0.5f);
    face->Dispose();
    Seconds(1);
    EXPECT_EQ(face->CurrentFaceType(), FaceType::Hit);
}

} // namespace
