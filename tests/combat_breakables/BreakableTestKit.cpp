/*
 * Builds the small scenes in which the breakable tests run. SetUp starts the engine and adds a
 * sound manager from JSON; it runs before each test and again whenever a test asks for a fresh
 * game, so pointers from the earlier game must not be kept. Prop assembles a box with a body and
 * hands it a template made by Fragments, and once the prop is broken Pieces reads the resulting
 * children back. The floor is separate, so a test that needs one must ask for it.
 */
#include "BreakableTestKit.h"

#include "media/sound/SoundManager.h"

#include "engine/core/Layers.h"

void BreakableFixture::SetUp() {
    // The base class goes first, since the objects built below need a running engine.
    EngineFixture::SetUp();
    const nlohmann::json sound = nlohmann::json::parse(R"({
        "name": "SoundManager",
        "components": [{"type": "SoundManager", "fields": {
            "soundDatabase": {"audioTracks": [], "soundEffects": ["break_wood"]},
            "audioSourcePool": {"ref": "Pool"}}}],
        "children": [{"name": "Pool", "components": [{"type": "AudioSourcePool", "fields": {
            "trackSourcesLimit": 1, "sfxSourcesLimit": 4,
            "audioTrackMixer": "Audio/MusicMixer", "sfxMixer": "Audio/SfxMixer"}}]}]})");
    engine::BuildObject(sound, nullptr, "BreakableTestKit", "");
}

engine::SceneObject* BreakableFixture::Floor() {
    engine::SceneObject* floor = engine::SceneObject::Create("Floor");
    floor->SetLayer(engine::Layers::NameToLayer("Ground"));
    // The box is 1 m thick and placed by its centre, so -0.5 puts its top at y = 0.
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    return floor;
}

std::shared_ptr<engine::Template> BreakableFixture::Fragments(int pieces) {
    nlohmann::json children = nlohmann::json::array();
    // Four pieces sit at x = -0.3, -0.1, 0.1 and 0.3, centred on the prop. Each is 0.18 wide,
    // which leaves gaps of 0.02 so that neighbours do not start in contact. Other counts are off
    // centre.
    for (int i = 0; i < pieces; ++i)
        children.push_back({{"name", "Piece" + std::to_string(i)},
                            {"position", {-0.3 + 0.2 * i, 0, 0}},
                            {"components",
                             {{{"type", "Rigidbody"}, {"fields", {{"mass", 0.5}}}},
                              {{"type", "BoxCollider"}, {"fields", {{"size", {0.18, 0.18, 0.18}}}}}}}});
    nlohmann::json root = {{"name", "TestFragments"}, {"children", {{{"name", "fragments"}, {"children", children}}}}};
    return std::make_shared<engine::Template>(root, "TestFragments.json");
}

BreakableObjects::BreakableObject* BreakableFixture::Prop(glm::vec3 position, int pieces, bool withModel) {
    engine::SceneObject* prop = engine::SceneObject::Create("Prop");
    prop->SetLayer(engine::Layers::NameToLayer("Breakable"));
    prop->GetTransform()->SetPosition(position);
    prop->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    prop->AddComponent<engine::Rigidbody>()->SetMass(5);
    if (withModel) engine::SceneObject::Create(BreakableObjects::BreakableObject::ObjectChildName, prop->GetTransform());
    auto* breakable = prop->AddComponent<BreakableObjects::BreakableObject>();
    // Set after the component is added, so a test must not break the prop before Prop returns.
    breakable->fragments = Fragments(pieces);
    breakable->breakSounds = {"break_wood"};
    return breakable;
}

std::vector<engine::SceneObject*> BreakableFixture::Pieces(const BreakableObjects::BreakableObject* prop) {
    std::vector<engine::SceneObject*> out;
    if (!prop->Frags()) return out;
    for (engine::Transform* t : prop->Frags()->Children()) out.push_back(t->GetSceneObject());
    return out;
}
