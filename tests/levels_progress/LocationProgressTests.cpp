// The location progress strip: markers per level and their looks, side
// elements, scale for long locations, the background bar.
#include "../support/EngineFixture.h"

#include "core/save/StatisticsManager.h"
#include "levels/catalogue/CommonLocationsSettings.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/progress/CommonLocationImageUiElement.h"
#include "levels/progress/CommonLocationProgressUiController.h"
#include "levels/progress/CommonLocationProgressUiElement.h"
#include "levels/progress/ScaledHorizontalLayoutGroup.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <nlohmann/json.hpp>

using engine::SceneObject;
using ProgressType = CommonLocationProgressUiElement::ProgressType;

namespace {
// A marker 40 wide whose looks are easy to tell apart.
const char* kMarker = R"({
  "name": "Marker",
  "components": [
    {"type": "RectTransform", "fields": {"_sizeDelta": [40, 80]}},
    {"type": "Animator"},
    {"type": "CommonLocationProgressUiElement", "fields": {
      "_rootObject": {"ref": "."}, "_levelImageRoot": {"ref": "Icon"}, "_levelImage": {"ref": "Icon"},
      "_mainImage": {"ref": "Main"}, "_mainImageAnimator": {"ref": "."},
      "_elementLevelInfos": [
        {"LevelType": "Boss", "LevelImageSprite": "Sprites/boss_icon.png", "AdditionalHeight": 10}],
      "_elementProgressInfos": [
        {"ProgressType": "Current", "ImageColor": "#FF0000", "EnabledObjects": [{"ref": "Glow"}, {"ref": "Shared"}],
         "AdditionalHeight": 30, "AncoredHeightOffset": 5},
        {"ProgressType": "Completed", "ImageColor": "#00FF00", "EnabledObjects": [{"ref": "Check"}, {"ref": "Shared"}],
         "AdditionalHeight": 20, "AncoredHeightOffset": 0}]}}],
  "children": [
    {"name": "Main", "components": [{"type": "RectTransform", "fields": {"_sizeDelta": [30, 1]}}, {"type": "UiImage"}]},
    {"name": "Glow", "components": [{"type": "RectTransform"}]},
    {"name": "Check", "components": [{"type": "RectTransform"}]},
    {"name": "Shared", "components": [{"type": "RectTransform"}]},
    {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "UiImage"}]}]})";

// The same side element serves both ends of the row. Its 60 by 60 size enters the width sums of
// the tests below, and its component is the image kind, which is what lets the tests cast a side
// element to reach its picture.
const char* kSide = R"({
  "name": "Side",
  "components": [
    {"type": "RectTransform", "fields": {"_sizeDelta": [60, 60]}},
    {"type": "CommonLocationImageUiElement", "fields": {"_locationImage": {"ref": "Picture"}}}],
  "children": [{"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "UiImage"}]}]})";

// Malformed JSON throws in parse, so a typo in a template fails the test at once. The file
// argument is only the name the template goes by, and it turns up again in the error text that the
// side template test looks for.
std::shared_ptr<engine::Template> MakeTemplate(const char* json, const char* file) {
    return std::make_shared<engine::Template>(nlohmann::json::parse(json), file);
}

// Makes one catalogue entry with a level per listed type, in the given order, so the position in
// the list is the level index. The sprite path carries no extension: "city" gives
// "Sprites/location_city", and the strip is expected to add ".png".
CommonLocationInfo Location(const std::string& name, const std::vector<std::string>& types) {
    CommonLocationInfo l;
    l.LocationName = name;
    l.LocationSprite = "Sprites/location_" + name;
    for (const std::string& t : types) {
        CommonLevelInfo level;
        level.Type = t;
        l.LevelInfos.push_back(level);
    }
    return l;
}
} // namespace

class LocationProgressTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        catalogue = std::make_shared<CommonLocationsSettings>();
        auto* manager = SceneObject::Create("CommonLevelsManager")->AddComponent<CommonLevelsManager>();
        // The manager and the fixture hold the same settings object, so a test can fill the
        // catalogue after SetUp and the strip still sees it. Replacing the pointer in a test
        // instead of its contents would leave the manager on the old, empty one.
        manager->_currentLocationsSettings = catalogue;
        stats = StatisticsManager::Instance();
    }
    /// The strip as a screen lays it out: 1000 wide, the elements in a scaled row.
    CommonLocationProgressUiController* MakeStrip(bool withSides = true) {
        // Everything is wired by hand in place of a screen file. The fields have to be set before
        // Create at the end, because that is the call that takes up the templates.
        auto* root = engine::RectTransform::Create("Strip");
        root->SetSizeDelta({1000, 100});
        auto* elements = engine::RectTransform::Create("Elements", root);
        // Filling the whole strip puts the middle of the row on the middle of the strip, which the
        // centring check relies on.
        elements->Stretch();
        auto* layout = elements->GetSceneObject()->AddComponent<ScaledHorizontalLayoutGroup>();
        layout->_spacing = 10;
        layout->_childAlignment = engine::TextAnchor::MiddleCenter;
        background = engine::RectTransform::Create("Background", root);
        // The width starts at zero so that a test can tell whether the strip has written it yet.
        // The height of 12 has to survive that write.
        background->SetSizeDelta({0, 12});
        auto* strip = root->GetSceneObject()->AddComponent<CommonLocationProgressUiController>();
        strip->_progressUiElementTemplate = MakeTemplate(kMarker, "TestMarker");
        // Without sides both templates stay unset, which is the allowed way to have a strip of
        // markers only.
        if (withSides) {
            strip->_currentLocationImageTemplate = MakeTemplate(kSide, "TestSide");
            strip->_nextLocationImageTemplate = MakeTemplate(kSide, "TestSide");
        }
        strip->_progressElementsRoot = elements;
        strip->_background = background;
        // Up to ten levels keep full size, and each further one takes 0.05 off the scale: twelve
        // levels give 1 - 2 * 0.05 = 0.9.
        strip->_maxNormalELementsCount = 10;
        strip->_downScalePerElement = 0.05f;
        // Added once to the distance between the two side elements, not once per end: 220 between
        // them makes a bar of 240.
        strip->_additionalWidthBackground = 20;
        strip->Create();
        return strip;
    }
    // Covers every marker the strip has created, hidden ones included, so the length of the result
    // is the number created so far and may exceed the level count of the location on show.
    static std::vector<bool> ActiveMarkers(CommonLocationProgressUiController* strip) {
        std::vector<bool> out;
        for (auto* m : strip->CreatedElements()) out.push_back(m->GetSceneObject()->IsActiveSelf());
        return out;
    }
    // Reads the child's own switch and ignores its parents. The name has to be a child of the
    // marker template, because the result of Find is used directly.
    static bool On(CommonLocationProgressUiElement* m, const char* child) {
        return m->GetTransform()->Find(child)->GetSceneObject()->IsActiveSelf();
    }

    std::shared_ptr<CommonLocationsSettings> catalogue;
    StatisticsManager* stats = nullptr;
    // Null until MakeStrip has run; a test that builds its strip by hand has no bar here.
    engine::RectTransform* background = nullptr;
};

TEST_F(LocationProgressTest, MarkersLookDoneCurrentOrAheadAndShowTheBoss) {
    catalogue->_locationInfos = {Location("city", {"Default", "Default", "Boss", "Default"})};
    // The index counts from zero, so 2 makes the third level, the boss, the current one, with two
    // done before it and one ahead.
    stats->SetCurrentLocationLevelIndex(2);
    auto* strip = MakeStrip();
    strip->Show();
    ASSERT_EQ(strip->CreatedElements().size(), 4u);
    // The rows below fill this by position, so the order of the fields matters, above all among
    // the five flags, where a swap would still compile.
    struct Expect {
        ProgressType state;
        engine::Color color;
        bool glow, check, shared, icon, animator;
        float height, y;
    };
    const engine::Color white(1, 1, 1, 1); // Disabled has no look of its own: the empty look
    // Heights add up from two tables of the template. The current boss gets 30 for its state plus
    // 10 for its type, hence 40; a completed default level has no type entry and stays at 20; the
    // one ahead matches neither and ends at 0.
    const Expect expect[] = {
        {ProgressType::Completed, {0, 1, 0, 1}, false, true, true, false, false, 20, 0},
        {ProgressType::Completed, {0, 1, 0, 1}, false, true, true, false, false, 20, 0},
        {ProgressType::Current, {1, 0, 0, 1}, true, false, true, true, true, 40, 5},
        {ProgressType::Disabled, white, false, false, false, false, false, 0, 0},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CommonLocationProgressUiElement* m = strip->CreatedElements()[static_cast<size_t>(i)];
        const Expect& e = expect[i];
        // The state is asked for by level index alone, without a marker, so the rule and the look
        // drawn from it are checked separately.
        EXPECT_EQ(CommonLocationProgressUiElement::CurrentProgressType(i), e.state);
        EXPECT_EQ(m->_mainImage->GetColor(), e.color);
        EXPECT_EQ(On(m, "Glow"), e.glow);
        EXPECT_EQ(On(m, "Check"), e.check);
        // Shared sits in the lists of both Current and Completed. Switching objects off for the
        // states that do not match, after switching on the one that does, would wrongly turn it
        // off here.
        EXPECT_EQ(On(m, "Shared"), e.shared) << "listed under two states, on for either";
        EXPECT_EQ(On(m, "Icon"), e.icon);
        EXPECT_EQ(m->_mainImageAnimator->IsEnabled(), e.animator);
        auto* rect = m->_mainImage->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->GetSize().y, e.height);
        EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, e.y);
        EXPECT_FLOAT_EQ(rect->GetSize().x, 30) << "width kept";
    }
    EXPECT_EQ(strip->CreatedElements()[2]->_levelImage->GetSprite()->Path(), "Sprites/boss_icon.png");

    // The player moves on: the same markers take their new looks.
    stats->SetCurrentLocationLevelIndex(3);
    // Show alone is enough to refresh; Create is not called again. Marker 2 goes from Current to
    // Completed, so it turns green and loses its glow, while its icon follows the level type and
    // stays.
    strip->Show();
    EXPECT_EQ(strip->CreatedElements()[2]->_mainImage->GetColor(), engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(On(strip->CreatedElements()[2], "Icon")) << "a done boss keeps its picture";
    EXPECT_TRUE(On(strip->CreatedElements()[3], "Glow"));
    EXPECT_FALSE(On(strip->CreatedElements()[2], "Glow"));
}

TEST_F(LocationProgressTest, StripReadsCurrentLocationMarkersNextLocation) {
    catalogue->_locationInfos = {Location("city", {"Default", "Default", "Default"}), Location("desert", {"Default"})};
    auto* strip = MakeStrip();
    strip->Show();
    // Sibling order is what the layout turns into left to right order, so the test checks the
    // children themselves: one side element, three markers and the other side element make five.
    const auto& children = strip->_progressElementsRoot->GetTransform()->Children();
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children.front()->GetSceneObject()->GetComponent<CommonLocationUiSideElement>(), strip->CurrentLocationImage());
    EXPECT_EQ(children.back()->GetSceneObject()->GetComponent<CommonLocationUiSideElement>(), strip->NextLocationImage());
    // Child 0 is the current location, so markers are shifted by one: child 1 is marker 0 and
    // child 3 is marker 2.
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(children[i]->GetSceneObject(), strip->CreatedElements()[i - 1]->GetSceneObject());
    // Pictures of the two locations (".png" added to the catalogue's paths).
    auto sprite = [](CommonLocationUiSideElement* e) {
        // The cast is valid because the side template carries a CommonLocationImageUiElement; the
        // strip itself hands out the base type.
        return static_cast<CommonLocationImageUiElement*>(e)->_locationImage->GetSprite()->Path();
    };
    EXPECT_EQ(sprite(strip->CurrentLocationImage()), "Sprites/location_city.png");
    EXPECT_EQ(sprite(strip->NextLocationImage()), "Sprites/location_desert.png");
    // Laid out left to right without overlaps, centred in the strip.
    float previousRight = -1e9f;
    for (engine::Transform* child : children) {
        engine::Rect r = child->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldRect();
        // The spacing is 10, and 9.9 leaves room for rounding. The very low starting value lets
        // the first child pass, as it has no left neighbour.
        EXPECT_GE(r.XMin(), previousRight + 9.9f);
        previousRight = r.XMax();
    }
    engine::Rect first = children.front()->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldRect();
    // The edges of a centred row cancel out. Here the row is 2 * 60 + 3 * 40 + 4 * 10 = 280 wide,
    // so they lie at -140 and 140.
    EXPECT_NEAR(first.XMin() + previousRight, 0, 0.01f) << "the row is centred on the strip's middle";
}

TEST_F(LocationProgressTest, BackgroundSpansTheSideElementsOneFrameLater) {
    // One location is enough for both ends: the next location's element exists here as well, and
    // its position is read below.
    catalogue->_locationInfos = {Location("city", {"Default", "Default", "Default"})};
    auto* strip = MakeStrip();
    strip->Show();
    EXPECT_FLOAT_EQ(background->GetSize().x, 0) << "set a frame later, when the layout has placed the row";
    Frames(2);
    float current = strip->CurrentLocationImage()->Rect()->GetAnchoredPosition().x;
    float next = strip->NextLocationImage()->Rect()->GetAnchoredPosition().x;
    // Row: side 60, three markers 40, side 60, 10 apart: side centres 30 + 10 + 3 * 50 + 30 apart.
    EXPECT_FLOAT_EQ(next - current, 220);
    EXPECT_FLOAT_EQ(background->GetSize().x, 220 + 20);
    EXPECT_FLOAT_EQ(background->GetSize().y, 12) << "height kept";

    // Hidden before that frame: the pending width is dropped.
    background->SetSizeDelta({5, 12});
    strip->Show();
    // Hide has to follow in the same frame as Show, before any frame runs, or the width would
    // already have been set.
    strip->Hide();
    Frames(2);
    EXPECT_FLOAT_EQ(background->GetSize().x, 5);
}

TEST_F(LocationProgressTest, MissingSideElementsAreLeftOut) {
    catalogue->_locationInfos = {Location("city", {"Default", "Default"})};
    engine::LogCapture log;
    auto* strip = MakeStrip(false);
    strip->Show();
    Frames(2);
    // A template left unset is a valid choice and stays silent. One that is set but lacks its
    // component is an error, as the next test shows.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(strip->CurrentLocationImage(), nullptr);
    EXPECT_EQ(strip->NextLocationImage(), nullptr);
    // Two markers and nothing else: a missing side leaves no empty placeholder that would take up
    // room in the row.
    EXPECT_EQ(strip->_progressElementsRoot->GetTransform()->GetChildCount(), 2);
    // Both ends count as position 0: only the extra width is left.
    EXPECT_FLOAT_EQ(background->GetSize().x, 20);
}

TEST_F(LocationProgressTest, SideTemplateWithoutItsComponentNamesTheTemplateAndField) {
    catalogue->_locationInfos = {Location("city", {"Default"})};
    // This strip is built without MakeStrip so that the next location's template can be the faulty
    // one. The current location's template stays unset and reports nothing.
    auto* root = engine::RectTransform::Create("Strip");
    auto* strip = root->GetSceneObject()->AddComponent<CommonLocationProgressUiController>();
    strip->_progressElementsRoot = engine::RectTransform::Create("Elements", root);
    strip->_progressUiElementTemplate = MakeTemplate(kMarker, "TestMarker");
    strip->_nextLocationImageTemplate = MakeTemplate(R"({"name": "Plain", "components": [{"type": "RectTransform"}]})", "Screens/Plain.json");
    // The capture has to exist before Create, because the template is checked there and not at the
    // first Show.
    engine::LogCapture log;
    strip->Create();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the template Screens/Plain.json of _nextLocationImageTemplate has no CommonLocationUiSideElement"));
    // The fault costs only the one side element: showing still works and the single level gets its
    // marker.
    strip->Show();
    Frames(1);
    EXPECT_EQ(strip->NextLocationImage(), nullptr);
    EXPECT_EQ(strip->CreatedElements().size(), 1u);
}

TEST_F(LocationProgressTest, ShorterLocationHidesTheMarkersItDoesNotNeed) {
    catalogue->_locationInfos = {Location("city", std::vector<std::string>(8, "Default")),
                                 Location("desert", std::vector<std::string>(5, "Default"))};
    auto* strip = MakeStrip();
    strip->Show();
    EXPECT_EQ(ActiveMarkers(strip), std::vector<bool>(8, true));
    // Kept to compare by address later. Markers rebuilt on each Show could look the same but would
    // not be the same object.
    auto* first = strip->CreatedElements()[0];
    stats->SetCurrentLocationIndex(1);
    strip->Show();
    // The result still has eight entries: the last three markers are switched off, not destroyed,
    // which is what lets the next step bring them back.
    EXPECT_EQ(ActiveMarkers(strip), (std::vector<bool>{true, true, true, true, true, false, false, false}));
    EXPECT_EQ(strip->CreatedElements()[0], first) << "markers are kept and reused";
    // With two locations in the catalogue, index 2 is one past the end and wraps round to entry 0.
    stats->SetCurrentLocationIndex(2); // the first location again: the hidden ones come back
    strip->Show();
    EXPECT_EQ(ActiveMarkers(strip), std::vector<bool>(8, true));
    // Eight is the largest level count shown so far. Creating markers afresh for each location
    // would have reached 8 + 5 + 8 = 21.
    EXPECT_EQ(strip->CreatedElements().size(), 8u);
}

TEST_F(LocationProgressTest, AfterTheLastLevelOfALocationTheStripShowsTheNextOne) {
    catalogue->_locationInfos = {Location("city", {"Default", "Default", "Boss"}), Location("desert", {"Default", "Default"})};
    // The city has levels 0 to 2, so 3 is one past the last and means the location is finished.
    stats->SetCurrentLocationLevelIndex(3); // the boss was just won
    auto* strip = MakeStrip();
    strip->Show();
    // The move is made in the saved progress and not just on the strip: the location index itself
    // has gone from 0 to 1.
    EXPECT_EQ(stats->CurrentLocationIndex(), 1);
    // Two entries and not three: no marker was ever made for the finished city.
    EXPECT_EQ(ActiveMarkers(strip), (std::vector<bool>{true, true}));
    // The glow on marker 0 shows that the level index started again at the first level of the new
    // location.
    EXPECT_TRUE(On(strip->CreatedElements()[0], "Glow"));
    EXPECT_FALSE(On(strip->CreatedElements()[1], "Glow"));
    auto sprite = [](CommonLocationUiSideElement* e) {
        return static_cast<CommonLocationImageUiElement*>(e)->_locationImage->GetSprite()->Path();
    };
    EXPECT_EQ(sprite(strip->CurrentLocationImage()), "Sprites/location_desert.png");
    EXPECT_EQ(sprite(strip->NextLocationImage()), "Sprites/location_city.png") << "the main locations repeat";
}

TEST_F(LocationProgressTest, LongLocationsShrinkEveryElementButNeverToNothing) {
    // The catalogue stays empty and the strip is never shown, because the scale depends only on
    // the level count passed in.
    auto* strip = MakeStrip();
    struct Case {
        int levels;
        float scale;
    };
    // Twenty levels are ten too many: 1 - 10 * 0.05 = 0.5. Forty would come to 1 - 30 * 0.05 =
    // -0.5, so the lower limit of 0.3 applies, which is the controller's own default as MakeStrip
    // does not set it.
    for (Case c : {Case{5, 1}, Case{10, 1}, Case{11, 0.95f}, Case{12, 0.9f}, Case{20, 0.5f}, Case{40, 0.3f}}) {
        SCOPED_TRACE(c.levels);
        EXPECT_NEAR(strip->ElementsScale(c.levels), c.scale, 1e-5f);
    }
    strip->_minElementsScale = 0; // a floor of nothing still keeps markers visible and unmirrored
    EXPECT_GT(strip->ElementsScale(60), 0);
    // Sixty levels come to 1 - 50 * 0.05 = -1.5, so a limit of -1 would win and flip the elements.
    // The result has to stay above zero even then.
    strip->_minElementsScale = -1;
    EXPECT_GT(strip->ElementsScale(60), 0);
}

TEST_F(LocationProgressTest, TwelveLevelsShowEveryElementAtNineTenthsAndCloseUp) {
    catalogue->_locationInfos = {Location("city", std::vector<std::string>(12, "Default"))};
    auto* strip = MakeStrip();
    strip->Show();
    const auto& children = strip->_progressElementsRoot->GetTransform()->Children();
    // Twelve markers and two sides. The scale goes by the levels alone; counting all fourteen
    // elements would give 0.8 instead of 0.9.
    ASSERT_EQ(children.size(), 14u);
    for (engine::Transform* child : children) EXPECT_EQ(child->GetLocalScale(), glm::vec3(0.9f));
    // Neighbours are spaced by what they look like, not by their unscaled size.
    auto worldRect = [](engine::Transform* t) {
        glm::vec3 c = t->GetPosition();
        // GetSize does not include the scale, so it is multiplied in: a marker of 40 is drawn 36
        // wide. Taking half to each side assumes the pivot is in the middle.
        glm::vec2 size = t->GetSceneObject()->GetComponent<engine::RectTransform>()->GetSize() * t->GetLossyScale().x;
        return std::make_pair(c.x - size.x / 2, c.x + size.x / 2);
    };
    // Marker centres have to be 36 + 10 = 46 apart. A layout using unscaled widths would put them
    // 50 apart and leave gaps of 14. The spacing itself is not scaled, so the gap is 10 and not 9.
    for (size_t i = 1; i < children.size(); ++i)
        EXPECT_NEAR(worldRect(children[i]).first - worldRect(children[i - 1]).second, 10, 0.01f) << i;
}
