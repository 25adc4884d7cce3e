// Skins on fighters: the slots' materials, the accessories, the faces, bone
// rebinding, and the authored skins (told apart, complete, loadable).
#include "SkinsTestKit.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/FaceController.h"
#include "meta/skins/CharacterObjectsSkinController.h"
#include "meta/skins/CharacterSkinController.h"
#include "meta/skins/FighterSkinInfo.h"

#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <set>

namespace {

class SkinLookTest : public SkinsFixture {};

// Every call makes a new material, so the tests can compare pointers and tell two materials apart
// even when their colours are equal.
std::shared_ptr<engine::Material> Colour(const char* hex) {
    auto m = std::make_shared<engine::Material>();
    engine::Color c;
    engine::Color::FromHex(hex, c, nullptr);
    m->SetColor(c);
    return m;
}

TEST_F(SkinLookTest, ContainersTakeTheirSlotsMaterialsAndOthersAreHiddenOnlyWhenAsked) {
    auto* root = engine::SceneObject::Create("Fighter");
    auto* controller = root->AddComponent<CharacterSkinController>();
    auto* torsoObject = engine::SceneObject::Create("Torso");
    torsoObject->GetTransform()->SetParent(root->GetTransform());
    auto* legsObject = engine::SceneObject::Create("Legs");
    legsObject->GetTransform()->SetParent(root->GetTransform());
    auto* torso = torsoObject->AddComponent<engine::MeshRenderer>();
    auto* legs = legsObject->AddComponent<engine::MeshRenderer>();
    // Legs get a material of their own so the test can see that a look which does not name their
    // slot leaves it in place.
    auto own = Colour("#808080");
    legs->SetSharedMaterial(own);
    // The containers map slots to renderers and are filled in before Initialize, as a template
    // would have them.
    controller->_skinContainers = {{SkinType::Torso, torso}, {SkinType::Legs, legs}};
    controller->Initialize();

    RendererSkinInfo look;
    look.SkinElements = {{SkinType::Torso, nullptr, {Colour("#FF0000")}, {}}};
    // With false, a container whose slot the look does not name stays visible in its own material.
    // The same look with true, below, switches that container's object off and leaves the torso's
    // on.
    controller->SetSkin(&look, false);
    EXPECT_EQ(torso->GetSharedMaterial(), look.SkinElements[0].Materials[0]);
    EXPECT_EQ(legs->GetSharedMaterial(), own);
    EXPECT_TRUE(legsObject->IsActiveSelf());
    controller->SetSkin(&look, true);
    EXPECT_FALSE(legsObject->IsActiveSelf());
    EXPECT_TRUE(torsoObject->IsActiveSelf());
    // A look of another kind is kept as current but changes nothing.
    ObjectSkinInfo objects;
    controller->SetSkin(&objects, false);
    // The current look is stored by pointer, so the info object has to outlive its use by the
    // controller; here both live to the end of the test.
    EXPECT_EQ(controller->CurrentSkinInfo(), &objects);
    EXPECT_EQ(torso->GetSharedMaterial(), look.SkinElements[0].Materials[0]);
}

TEST_F(SkinLookTest, BonesMissingFromTheSkeletonKeepTheirSlot) {
    auto* root = engine::SceneObject::Create("Root");
    // The skeleton has Hips and Spine but no Tail, which the look below asks for.
    for (const char* name : {"Hips", "Spine"}) engine::SceneObject::Create(name)->GetTransform()->SetParent(root->GetTransform());
    auto* meshObject = engine::SceneObject::Create("Body");
    auto* skinned = meshObject->AddComponent<engine::SkinnedMeshRenderer>();
    auto* controller = root->AddComponent<CharacterSkinController>();
    controller->_skeletonRoot = root->GetTransform();
    controller->_skinContainers = {{SkinType::FullBody, skinned}};
    RendererSkinInfo look;
    // The order of these names is the order of the mesh's bone indices: 0 is Hips, 1 is Tail, 2 is
    // Spine.
    look.SkinElements = {{SkinType::FullBody, nullptr, {}, {"Hips", "Tail", "Spine"}}};
    controller->SetSkin(&look, true);
    ASSERT_EQ(skinned->GetBones().size(), 3u); // the mesh's bone index 2 still means Spine
    EXPECT_EQ(skinned->GetBones()[0]->GetSceneObject()->GetName(), "Hips");
    // Tail is not found, so its place is taken by the skeleton root. Leaving the entry out would
    // move Spine to index 1, and vertices weighted to index 2 would have no bone.
    EXPECT_EQ(skinned->GetBones()[1], root->GetTransform());
    EXPECT_EQ(skinned->GetBones()[2]->GetSceneObject()->GetName(), "Spine");
}

TEST_F(SkinLookTest, AccessoriesReplaceTheirSlotsOnesAndSlotsNotNamedKeepTheirs) {
    auto hat = engine::Resources::LoadTemplate("Skins/Accessories/Crown");
    auto glove = engine::Resources::LoadTemplate("Skins/Accessories/BoxingGlove");
    ASSERT_TRUE(hat && glove);
    auto* root = engine::SceneObject::Create("Fighter");
    auto* head = engine::SceneObject::Create("Head");
    head->GetTransform()->SetParent(root->GetTransform());
    for (const char* name : {"HandL", "HandR"}) engine::SceneObject::Create(name)->GetTransform()->SetParent(root->GetTransform());
    auto* controller = root->AddComponent<CharacterObjectsSkinController>();
    // The hat's parent is given outright, while both glove slots start with no parent.
    controller->_skinContainers = {{SkinType::Hat, {head->GetTransform()}, {}}, {SkinType::GloveLeft, {}, {}},
                                   {SkinType::GloveRight, {}, {}}};
    controller->Initialize(); // the gloves find the hands
    ObjectSkinInfo crowned;
    // Both hands share one template; each slot gets its own instance under its own hand.
    crowned.SkinElements = {{SkinType::Hat, hat}, {SkinType::GloveLeft, glove}, {SkinType::GloveRight, glove}};
    controller->SetSkin(&crowned);
    ASSERT_EQ(controller->CreatedObjects(SkinType::Hat).size(), 1u);
    EXPECT_EQ(controller->CreatedObjects(SkinType::Hat)[0]->GetTransform()->GetParent(), head->GetTransform());
    ASSERT_EQ(controller->CreatedObjects(SkinType::GloveLeft).size(), 1u);
    EXPECT_EQ(controller->CreatedObjects(SkinType::GloveLeft)[0]->GetTransform()->GetParent()->GetSceneObject()->GetName(), "HandL");

    ObjectSkinInfo bareHanded; // takes the gloves off, says nothing of the hat
    // A slot named with a null template is emptied, which differs from a slot that is not named at
    // all: that one keeps what it has.
    bareHanded.SkinElements = {{SkinType::GloveLeft, nullptr}, {SkinType::GloveRight, nullptr}};
    controller->SetSkin(&bareHanded);
    EXPECT_EQ(controller->CreatedObjects(SkinType::Hat).size(), 1u);
    EXPECT_TRUE(controller->CreatedObjects(SkinType::GloveLeft).empty());
    // Counted on the head itself, so a hat that was made again without removing the first would
    // show up here even if the controller's list looked right.
    EXPECT_EQ(head->GetTransform()->GetChildCount(), 1);
}

TEST_F(SkinLookTest, TheAuthoredSkinsAreCompleteAndToldApartAtAGlance) {
    auto* skins = ExampleSkinResourceHandler::Instance();
    ASSERT_GE(skins->AvailableSkins().size(), 10u);
    // Collects the ways the skins are obtained, so the loop at the end can check that each listed
    // way is used by at least one skin.
    std::set<SkinGetType> ways;
    std::set<std::string> looks;
    for (const auto& reward : skins->AvailableSkins()) {
        auto* skin = dynamic_cast<ExampleSkinReward*>(reward.get());
        ASSERT_TRUE(skin) << reward->Id();
        ways.insert(skin->GetInfo().Type);
        EXPECT_TRUE(skin->Sprite() && skin->InactiveSprite()) << skin->Id();
        // Every body slot dressed, so a skin never keeps the one before's colours.
        std::string key;
        for (SkinType slot : {SkinType::Torso, SkinType::Legs, SkinType::Foot, SkinType::Gloves, SkinType::FullBody}) {
            // A slot without an element, without materials or with a null first material stops the
            // test here, before the key is built from it.
            const RendererSkinElement* element = skin->Look().Find(slot);
            ASSERT_TRUE(element && !element->Materials.empty() && element->Materials[0]) << skin->Id();
            // The key joins colour and texture of the first material of all five slots, so two
            // skins may share some parts but not all of them.
            key += element->Materials[0]->GetColor().ToHex() + element->Materials[0]->_texture;
        }
        // Accessories join the key too, so skins with the same colours can still differ by a hat.
        // An element without a template adds a dash, which keeps an emptied slot distinct from one
        // not named.
        for (const ObjectSkinElement& e : skin->Look().Objects.SkinElements)
            key += e.SkinTemplate ? e.SkinTemplate->RootName() : "-";
        // insert gives false in second when the key is already there, which means an earlier skin
        // looks the same.
        EXPECT_TRUE(looks.insert(key).second) << skin->Id() << " looks like another skin";
    }
    for (SkinGetType way : {SkinGetType::None, SkinGetType::MainCurrency, SkinGetType::PremiumCurrency, SkinGetType::Ads,
                            SkinGetType::Level, SkinGetType::ChestRoom, SkinGetType::PercentProgress})
        EXPECT_TRUE(ways.count(way)) << static_cast<int>(way);
    EXPECT_EQ(skins->DefaultSkin()->Id(), "brawler");
    // Nothing has been chosen on this save yet, so the default is the one worn.
    EXPECT_EQ(skins->UsedSkin(), "brawler");
}

TEST_F(SkinLookTest, TheFighterTemplateWearsASkinOnEveryPartAndItsFaces) {
    auto tmpl = engine::Resources::LoadTemplate("Fighters/PlayerFighter");
    ASSERT_TRUE(tmpl);
    engine::SceneObject* fighter = engine::Instantiate(*tmpl);
    auto* character = fighter->GetComponent<CharacterBase>();
    ASSERT_TRUE(character && character->SkinController() && character->ObjectsSkinController());
    auto robot = engine::Resources::Load<ExampleSkinReward>("Skins/Robot");
    ASSERT_TRUE(robot);
    // All three controllers are initialised before the first SetSkin, because dressing the fighter
    // also reaches its faces.
    character->SkinController()->Initialize();
    character->ObjectsSkinController()->Initialize();
    character->FaceController()->Initialize();
    character->SkinController()->SetSkin(robot->SkinInfo(), false);
    character->ObjectsSkinController()->SetSkin(robot->SkinInfo());
    int dressed = 0;
    for (const SkinContainerInfo& c : character->SkinController()->_skinContainers) {
        ASSERT_TRUE(c.Renderer);
        // Compared by pointer: the renderer must share the skin's own material. Find has to give
        // an element for every slot the template's containers use.
        EXPECT_EQ(c.Renderer->GetSharedMaterial(), robot->Look().Find(c.SkinType)->Materials[0]);
        ++dressed;
    }
    // Keeps the loop from passing on an empty or shortened container list. Several renderers may
    // belong to one slot, so this counts parts and not slots.
    EXPECT_GE(dressed, 15);
    // No call here hands the face controller its set; it arrives through the skin being worn.
    EXPECT_EQ(character->FaceController()->_faceSettings, robot->Look().FaceSet);
    EXPECT_EQ(character->ObjectsSkinController()->CreatedObjects(SkinType::Hat).size(), 1u);
    // A look without a face set gives the fighter its own faces back.
    auto brawler = engine::Resources::Load<ExampleSkinReward>("Skins/Brawler");
    // Only the renderer controller is called this time, which shows that it is the one that passes
    // the face set on.
    character->SkinController()->SetSkin(brawler->SkinInfo(), false);
    // Compared with the asset loaded by path, so this relies on Load giving the same object each
    // time for one path.
    EXPECT_EQ(character->FaceController()->_faceSettings, engine::Resources::Load<FaceSettings>("Fighters/FaceSettings"));
}

} // namespace
