// The small widgets: the image scaler's guards, conditions, press feedback.
#include "../support/EngineFixture.h"

#include "core/save/StatisticsManager.h"
#include "ui/widgets/ConditionUiElement.h"
#include "ui/widgets/ImageScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <cmath>

namespace {
// Checks the image scaler at the inputs where an aspect ratio cannot be used, and the rules by
// which a conditional element shows or hides. Both tests build the component on a new object,
// trigger it by hand and read the result at once, so no frames are needed.
class WidgetTest : public EngineFixture {};
} // namespace

TEST_F(WidgetTest, ImageScalerKeepsTheSpritesAspectAndLeavesAZeroSizeOrNoSpriteAlone) {
    auto* rect = engine::RectTransform::Create("Picture");
    rect->SetSizeDelta(glm::vec2(200, 50));
    auto* image = rect->GetSceneObject()->AddComponent<engine::UiImage>();
    auto* scaler = rect->GetSceneObject()->AddComponent<ImageScaler>();
    scaler->RefreshImage(); // no sprite
    EXPECT_EQ(rect->GetSizeDelta(), glm::vec2(200, 50));
    image->SetSprite(engine::Sprite::Load("Sprites/coin.png")); // 64 x 64
    scaler->RefreshImage();
    // The sprite is square, so the width of 200 is kept and the height grows from 50 to match it.
    EXPECT_NEAR(rect->GetSize().y, 200.0f, 0.01f);
    EXPECT_NEAR(rect->GetSize().x, 200.0f, 0.01f);
    // A ratio taken from a zero size could turn into NaN or infinity, so the result must be finite
    // and exactly 0.
    rect->SetSizeDelta(glm::vec2(0, 0));
    scaler->RefreshImage();
    EXPECT_TRUE(std::isfinite(rect->GetSize().x) && std::isfinite(rect->GetSize().y));
    EXPECT_EQ(rect->GetSizeDelta(), glm::vec2(0, 0));
}

TEST_F(WidgetTest, ConditionElementShowsWhenItsCountersReachTheirTargets) {
    struct Case {
        std::vector<ConditionUiElement::ConditionInfo> conditions;
        bool useOr;
        bool shown;
    };
    StatisticsManager::Instance()->SetCompletedLevelsCount(3);
    // With 3 wins a target of 3 is met and 4 is not. An empty list shows the element, and so does
    // None, whatever its target, when all must hold. Under "or" None does not count as a match, so
    // alone it hides the element. An unknown name fails even with a target of 0.
    const Case cases[] = {
        {{}, false, true},
        {{{"None", 5}}, false, true},
        {{{"WinsCount", 3}}, false, true},
        {{{"WinsCount", 4}}, false, false},
        {{{"WinsCount", 3}, {"BattlesCount", 1}}, false, false},
        {{{"WinsCount", 3}, {"BattlesCount", 1}}, true, true},
        {{{"Unknown", 0}}, false, false},
        {{{"None", 0}}, true, false},
    };
    for (const Case& c : cases) {
        auto* o = engine::SceneObject::Create("Badge");
        auto* e = o->AddComponent<ConditionUiElement>();
        e->currentConditions = c.conditions;
        e->useOr = c.useOr;
        e->Show();
        EXPECT_EQ(o->IsActiveSelf(), c.shown) << c.conditions.size() << " conditions, or " << c.useOr;
    }
}
