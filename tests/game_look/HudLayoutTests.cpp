// The duel's HUD at phone shapes: the coin and key counters, the level badge,
// the pause button and the two health bars with their names never cover one
// another (nor come within a few pixels) at 16:9, 4:3 and 9:16; nor do the
// menu's buttons, its tutorial hints and its settings panel opened.
#include "../support/EngineFixture.h"

#include "combat/camera/CameraTargetController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

// Opens the screen templates at three screen shapes and compares the rectangles of their elements
// in pixels. A test sets the screen size, opens its screens and steps frames, and then the overlap
// tests collect named rectangles in a shared list through Add. A pairwise loop skips the pairs
// that belong together and expects a gap between all others. The names are the root's name and the
// path joined, and the loops depend on them to recognise a parent and its child. The tutorial test
// uses no list: it compares the hints with a height worked out from the level's camera framing.
struct Box {
    std::string name;
    engine::Rect rect;
};

// Closer than this many pixels reads as touching.
constexpr float kGap = 4;

// Two rectangles are clear of each other when at least one axis separates them by kGap or more.
// With a ending at x = 100, b starting at 103 still counts as overlapping (103 < 104), while b
// starting at 104 does not.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.XMin() < b.XMax() + kGap && b.XMin() < a.XMax() + kGap && a.YMin() < b.YMax() + kGap && b.YMin() < a.YMax() + kGap;
}

struct ScreenShape {
    int width, height;
};

class HudLayoutTest : public EngineFixture, public ::testing::WithParamInterface<ScreenShape> {
protected:
    void TearDown() override {
        // The size is set through a static call and would otherwise carry over from the test's own
        // shape.
        engine::Screen::SetSize(1280, 720);
        EngineFixture::TearDown();
    }
    // Returns null after recording a failure. ASSERT macros cannot be used in a function that
    // returns a value, so callers have to assert on the pointer themselves.
    engine::SceneObject* Open(const char* path) {
        auto t = engine::Resources::LoadTemplate(path);
        EXPECT_TRUE(t) << path;
        return t ? engine::Instantiate(*t) : nullptr;
    }
    void Add(engine::SceneObject* root, const std::string& path) {
        engine::Transform* t = root ? root->GetTransform()->Find(path) : nullptr;
        // A failed ASSERT leaves only this method: the test is marked failed but its caller goes
        // on with one box fewer.
        ASSERT_TRUE(t) << root->GetName() << "/" << path;
        // The rectangle is stored as it stands at this call, so Add belongs after the size, the
        // texts and the frames that lay things out.
        boxes.push_back({root->GetName() + "/" + path, t->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldRect()});
    }
    std::vector<Box> boxes;
};

TEST_P(HudLayoutTest, NoTwoElementsOfTheDuelsTopBandOverlap) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::SceneObject* game = Open("Screens/GameScreen");
    engine::SceneObject* universal = Open("Screens/CommonUniversalScreen");
    engine::SceneObject* playerBar = Open("Screens/Widgets/PlayerHealthBar");
    engine::SceneObject* enemyBar = Open("Screens/Widgets/EnemyHealthBar");
    ASSERT_TRUE(game && universal && playerBar && enemyBar);
    // The longest level number the catalogue shows soon, and names of a length players pick.
    engine::Transform* number = game->GetTransform()->Find("Safe/LevelNumber/Text");
    ASSERT_TRUE(number);
    for (engine::SceneObject* bar : {playerBar, enemyBar})
        bar->GetTransform()->Find("Marker/Point/Name")->GetSceneObject()->GetComponent<engine::Text>()->SetText("Alexandra");
    Frames(2);
    // Set after the two frames, so nothing that runs in them can replace the long text.
    number->GetSceneObject()->GetComponent<engine::Text>()->SetText("Level 128");

    Add(game, "Safe/LevelBadges/BossBadge");
    Add(game, "Safe/PauseButton");
    Add(universal, "Safe/Coins");
    Add(universal, "Safe/Keys");
    for (engine::SceneObject* bar : {playerBar, enemyBar}) {
        // The bar goes in before its name, because the skip rule in the loop below expects the
        // parent first.
        Add(bar, "Marker/Point");
        Add(bar, "Marker/Point/Name");
    }
    // The level number's words, centred in their full-width strip.
    auto* numberText = number->GetSceneObject()->GetComponent<engine::Text>();
    engine::Rect strip = number->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldRect();
    // Ratio of screen pixels to the text's own units. If the strip is 50 units high and covers 75
    // px, the scale is 1.5 and words 200 units wide take 300 px, reaching 150 px to each side of
    // the centre. The full strip would collide with whatever stands beside the words.
    float scale = strip.height / number->GetSceneObject()->GetComponent<engine::RectTransform>()->GetRect().height;
    float words = numberText->GetPreferredWidth() * scale;
    boxes.push_back({"level number", engine::Rect(strip.Center().x - words / 2, strip.y, words, strip.height)});

    // Each pair is visited once, with i before j. rfind(x, 0) == 0 means "starts with x", so a box
    // is skipped only against an earlier one whose name begins its own, as "Marker/Point" begins
    // "Marker/Point/Name".
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            // A bar's name sits on its own bar.
            if (boxes[j].name.rfind(boxes[i].name, 0) == 0) continue;
            EXPECT_FALSE(Overlap(boxes[i].rect, boxes[j].rect))
                << GetParam().width << "x" << GetParam().height << ": " << boxes[i].name << " and " << boxes[j].name;
        }
    // Everything on screen.
    for (const Box& b : boxes) {
        // Only the left and right edges are checked in this test; half a pixel is allowed for
        // rounding.
        EXPECT_GE(b.rect.XMin(), -0.5f) << b.name;
        EXPECT_LE(b.rect.XMax(), GetParam().width + 0.5f) << b.name;
    }
}

TEST_P(HudLayoutTest, ATutorialLevelFramesTheFightersAboveItsHint) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::SceneObject* game = Open("Screens/GameScreen");
    ASSERT_TRUE(game);
    Frames(2);
    for (const char* path : {"Levels/TutorialLevel1", "Levels/TutorialLevel2"}) {
        SCOPED_TRACE(path);
        engine::SceneObject* levelObject = Open(path);
        ASSERT_TRUE(levelObject);
        auto* framing = levelObject->GetComponentInChildren<CameraTargetController>(true);
        ASSERT_TRUE(framing && framing->_frameFighters);
        // The soles stay at or above the safe frame's bottom plus the margin (a share of the screen's height).
        float soles = (framing->_safeFrame.y + framing->_framingMargin) * GetParam().height;
        for (const char* hint : {"Safe/Tutorial/WalkHint", "Safe/Tutorial/BackOffHint"}) {
            engine::Transform* t = game->GetTransform()->Find(hint);
            ASSERT_TRUE(t) << hint;
            engine::Rect r = t->GetSceneObject()->GetComponent<engine::RectTransform>()->GetWorldRect();
            // Y grows upwards here, so YMax is the hint's top edge. With a safe frame starting at
            // 0.25, a margin of 0.05 and a height of 720, the soles stand at 216 px and the hint
            // must end at or below that.
            EXPECT_LE(r.YMax(), soles) << hint << " reaches " << r.YMax() << " px, the feet stand from " << soles;
        }
        // The level is destroyed and a frame stepped before the next one opens, so the two
        // tutorial levels are not measured together.
        engine::Destroy(levelObject);
        Frames(1);
    }
}

TEST_P(HudLayoutTest, TheMenusButtonsHintsAndOpenedSettingsPanelNeverOverlap) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::SceneObject* game = Open("Screens/GameScreen");
    engine::SceneObject* universal = Open("Screens/CommonUniversalScreen");
    ASSERT_TRUE(game && universal);
    Frames(2);
    const char* menu[] = {"Safe/MenuGroup/PlayButton",      "Safe/MenuGroup/ShopButton",     "Safe/MenuGroup/MoreButton",
                          "Safe/MenuGroup/MissionsButton",  "Safe/MenuGroup/ChestRoom",      "Safe/MenuGroup/Settings",
                          "Safe/MenuGroup/Settings/Panel",  "Safe/Tutorial/WalkHint",        "Safe/Tutorial/BackOffHint"};
    // The order of the list matters: Settings stands before Settings/Panel, so that the prefix
    // test below sees the parent as its first argument.
    for (const char* path : menu) Add(game, path);
    Add(universal, "Safe/Coins");
    Add(universal, "Safe/Keys");
    // The two hints take turns in one place; the panel hangs from its gear.
    auto together = [](const std::string& a, const std::string& b) {
        // Two hints are paired by the word "Hint" in both names, in either order. The prefix half
        // works one way only: a must be the parent and b the child.
        return (a.find("Hint") != std::string::npos && b.find("Hint") != std::string::npos) || b.rfind(a, 0) == 0;
    };
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (together(boxes[i].name, boxes[j].name)) continue;
            EXPECT_FALSE(Overlap(boxes[i].rect, boxes[j].rect))
                << GetParam().width << "x" << GetParam().height << ": " << boxes[i].name << " and " << boxes[j].name;
        }
    for (const Box& b : boxes) {
        EXPECT_GE(b.rect.XMin(), -0.5f) << b.name;
        EXPECT_LE(b.rect.XMax(), GetParam().width + 0.5f) << b.name;
        // Unlike the duel's test, this one also holds the boxes inside the top and bottom edges.
        EXPECT_GE(b.rect.YMin(), -0.5f) << b.name;
        EXPECT_LE(b.rect.YMax(), GetParam().height + 0.5f) << b.name;
    }
}

// The last argument names each instance by its size, such as 1280x720. GoogleTest wants these
// names unique and made of letters, digits and underscores, so a size listed twice would clash.
INSTANTIATE_TEST_SUITE_P(Shapes, HudLayoutTest,
                         ::testing::Values(ScreenShape{1280, 720}, ScreenShape{1024, 768}, ScreenShape{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

} // namespace
