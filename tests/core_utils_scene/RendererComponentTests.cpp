// The components and helpers that work on cameras and renderers.
#include "SceneComponentTest.h"

#include "core/utils/LookAtCameraObject.h"
#include "core/utils/MaterialCloner.h"
#include "core/utils/SkinnedMeshRendererFixer.h"
#include "core/utils/SkinnedMeshRendererUtils.h"
#include "core/utils/SortingOrder.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

using engine::SceneObject;
using engine::Transform;

namespace {
// Checks components by the state they leave on cameras, transforms, renderers and materials.
// `Build` creates objects from inline JSON, where "ref" entries link a component's fields to other
// objects by path, and `Frames` advances the scene for components that act each frame. `Names`
// reduces a bone list to object names so that it can be compared in one line; it dereferences each
// entry, so the list must not contain null. The skeleton test follows one path: collect bones by
// name, then match another renderer's bones against them.
std::vector<std::string> Names(const std::vector<Transform*>& bones) {
    std::vector<std::string> names;
    for (Transform* b : bones) names.push_back(b->GetSceneObject()->GetName());
    return names;
}
} // namespace

TEST_F(SceneComponentTest, LookAtCameraObjectFacesTheMainCameraOrItsTarget) {
    SceneObject* eye = SceneObject::Create("Eye");
    eye->AddComponent<engine::Camera>();
    eye->GetTransform()->SetPosition({0, 0, 10});
    SceneObject* label = Build(R"({"name": "Label", "position": [0, 0, 0], "components": [{"type": "LookAtCameraObject"}]})");
    auto* look = label->GetComponent<LookAtCameraObject>();
    Frames(1);
    // The label's data sets no target, so the component falls back to the camera created above.
    EXPECT_EQ(look->LookTarget(), eye->GetTransform());
    EXPECT_TRUE(Near(label->GetTransform()->Forward(), {0, 0, 1}));
    // Moving the eye between frames shows that the direction is worked out again, not just once at
    // the start.
    eye->GetTransform()->SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_TRUE(Near(label->GetTransform()->Forward(), {1, 0, 0}));

    // A target set in the data wins over the camera.
    SceneObject* other = Build(R"({"name": "Other", "components": [{"type": "LookAtCameraObject", "fields":
        {"lookTarget": {"ref": "Target"}}}], "children": [{"name": "Target", "position": [0, 0, -5]}]})");
    // Run exactly one frame. The target is a child of the object being turned and swings round
    // with it, so a further frame would start from a target on the other side.
    Frames(1);
    EXPECT_EQ(other->GetComponent<LookAtCameraObject>()->LookTarget()->GetSceneObject()->GetName(), "Target");
    EXPECT_TRUE(Near(other->GetTransform()->Forward(), {0, 0, -1}));
}

TEST_F(SceneComponentTest, SortingOrderSetsBothRenderersAndLiftsTheObject) {
    SceneObject* decal = Build(R"({"name": "Decal", "position": [0, 1, 0], "components": [
        {"type": "MeshRenderer"},
        {"type": "SortingOrder", "fields": {"sortingRender": 3, "sortingRenderName": "Decals", "mesh": {"ref": "."},
                                            "spriteRenderer": {"ref": "Sprite"}}}],
        "children": [{"name": "Sprite", "components": [{"type": "MeshRenderer"}]}]})");
    // The component reaches its own renderer through "mesh" and the child's through
    // "spriteRenderer"; both must get the same order and layer.
    for (SceneObject* o : {decal, decal->GetTransform()->Find("Sprite")->GetSceneObject()}) {
        auto* renderer = o->GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(renderer->GetSortingOrder(), 3);
        EXPECT_EQ(renderer->GetSortingLayerName(), "Decals");
    }
    // Order 3 raises local y by 0.003, from 1 to 1.003, so the tolerance has to be far smaller
    // than the lift itself.
    EXPECT_NEAR(decal->GetTransform()->GetLocalPosition().y, 1.003f, 1e-6f);

    // Leaves "spriteRenderer" unset, so a single renderer must be enough. The order is not zero,
    // so a lift applied in spite of the flag would show in the position.
    SceneObject* still = Build(R"({"name": "Still", "components": [{"type": "MeshRenderer"},
        {"type": "SortingOrder", "fields": {"sortingRender": -2, "mesh": {"ref": "."}, "shouldChangeTransform": false}}]})");
    EXPECT_EQ(still->GetComponent<engine::MeshRenderer>()->GetSortingOrder(), -2);
    EXPECT_EQ(still->GetTransform()->GetLocalPosition(), glm::vec3(0));
}

TEST_F(SceneComponentTest, MaterialClonerGivesTheRendererItsOwnMaterials) {
    auto shared = std::make_shared<engine::Material>();
    auto second = std::make_shared<engine::Material>();
    SceneObject* a = Build(R"({"name": "A", "components": [{"type": "MeshRenderer"}]})");
    SceneObject* b = SceneObject::Create("B");
    auto* mine = a->GetComponent<engine::MeshRenderer>();
    auto* theirs = b->AddComponent<engine::MeshRenderer>();
    // The empty third slot must stay an empty slot, so that the materials keep their positions in
    // the list.
    mine->SetSharedMaterials({shared, second, nullptr});
    theirs->SetSharedMaterials({shared});
    auto* cloner = a->AddComponent<MaterialCloner>(); // Awake runs with the field still empty: nothing to do
    cloner->meshRenderer = mine;
    // Called by hand because the automatic call came before the field was set.
    cloner->Awake();
    ASSERT_EQ(mine->GetSharedMaterials().size(), 3u);
    EXPECT_NE(mine->GetSharedMaterials()[0], shared);
    EXPECT_NE(mine->GetSharedMaterials()[1], second);
    EXPECT_EQ(mine->GetSharedMaterials()[2], nullptr);
    // Written on the copy, so the colour must not reach `shared`, which B's renderer still uses.
    mine->GetSharedMaterials()[0]->_color = engine::Color::black;
    EXPECT_EQ(shared->_color, engine::Color::white);
    EXPECT_EQ(theirs->GetSharedMaterials()[0], shared);
}

TEST_F(SceneComponentTest, SkinnedRenderersTakeTheSkeletonsBonesByName) {
    // Two hierarchies share bone names: "Skeleton" holds the bones to use, while "Model" has its
    // own objects, listed by the origin renderer. Of its five slots, Tail has no namesake in the
    // skeleton, one is null and Hidden is inactive there, which leaves Head and Hips for "Skin".
    SceneObject* fighter = Build(R"({"name": "Fighter", "children": [
        {"name": "Skeleton", "children": [
            {"name": "Hips", "children": [{"name": "Spine", "children": [{"name": "Head"}]}, {"name": "Helper"}]},
            {"name": "Hidden", "active": false}]},
        {"name": "Skin", "components": [{"type": "SkinnedMeshRenderer"}]},
        {"name": "Model", "children": [{"name": "Head"}, {"name": "Tail"}, {"name": "Hips"}, {"name": "Hidden"}],
         "components": [{"type": "SkinnedMeshRenderer", "fields": {"_bones": [
             {"ref": "Model/Head"}, {"ref": "Model/Tail"}, null, {"ref": "Model/Hips"}, {"ref": "Model/Hidden"}]}}]},
        {"name": "Fixer", "components": [{"type": "SkinnedMeshRendererFixer", "fields": {
            "_skeletonRoot": {"ref": "Skeleton"}, "_targetRenderer": {"ref": "Skin"}, "_originRenderer": {"ref": "Model"},
            "_ignoredBones": [{"ref": "Skeleton/Hips/Helper"}]}}]}]})");
    Transform* root = fighter->GetTransform();
    auto* fixer = root->Find("Fixer")->GetSceneObject()->GetComponent<SkinnedMeshRendererFixer>();
    std::vector<std::string> names;
    // Iteration follows name order, not the hierarchy, and the skeleton root itself counts as a
    // bone.
    for (const auto& [name, bone] : fixer->AllBones()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Head", "Hips", "Skeleton", "Spine"})); // no inactive, no ignored
    // Walks the origin renderer's bones, looks up each name in `AllBones()` and gives the matches
    // to the target renderer.
    fixer->Fix();
    const auto& bones = root->Find("Skin")->GetSceneObject()->GetComponent<engine::SkinnedMeshRenderer>()->GetBones();
    EXPECT_EQ(Names(bones), (std::vector<std::string>{"Head", "Hips"})); // origin order, unknown names left out
    // Compares pointers because "Model" has a Head and Hips too, and names alone would not tell
    // whose bones were assigned.
    EXPECT_EQ(bones[0], root->Find("Skeleton/Hips/Spine/Head"));
    EXPECT_EQ(bones[1], root->Find("Skeleton/Hips"));

    // The map is built once: a bone added later is not in it.
    SceneObject::Create("Tail", root->Find("Skeleton"));
    EXPECT_EQ(fixer->AllBones().count("Tail"), 0u);

    // Repeated names are reported; the first one found keeps the name.
    engine::LogCapture log;
    // Built after the capture starts, so the error is caught whether the bones are collected
    // during the build or on the first `AllBones()` call. A comes before B among the children, so
    // its Bone is found first.
    SceneObject* twins = Build(R"({"name": "Twins", "children": [{"name": "A", "children": [{"name": "Bone"}]},
        {"name": "B", "children": [{"name": "Bone"}]}], "components": [{"type": "SkinnedMeshRendererFixer",
        "fields": {"_skeletonRoot": {"ref": "."}}}]})");
    auto* twinFixer = twins->GetComponent<SkinnedMeshRendererFixer>();
    EXPECT_EQ(twinFixer->AllBones().at("Bone"), twins->GetTransform()->Find("A/Bone"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "two bones are named 'Bone'"));

    // Nothing to bind: no harm.
    SkinnedMeshRendererUtils::ReplaceBones(nullptr, nullptr, {});
}
