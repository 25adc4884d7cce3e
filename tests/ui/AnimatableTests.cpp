// The UI values clips drive, found by type and name as a clip names them.
#include "UiFixture.h"

#include "engine/animation/AnimatableProperties.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Sets one float of a component the way a clip would: the type and property names give a ref,
// whose group finds the component on o and reads and writes it as a vec4. A failed ASSERT leaves
// just this helper, so the calling test goes on to its own checks.
void Drive(SceneObject& o, const char* type, const char* property, float value) {
    AnimatablePropertyRef ref = AnimatableProperties::Find(type, property);
    ASSERT_TRUE(ref) << type << "." << property;
    Component* c = ref.group->find(o);
    ASSERT_NE(c, nullptr) << type;
    // The whole value is read first so that its other components survive the write: driving
    // color.g to 0 turns white into (1, 0, 1, 1).
    glm::vec4 v = ref.group->get(*c);
    v[ref.component] = value;
    ref.group->set(*c, v);
}
} // namespace

TEST_F(UiTest, UiPropertiesCanBeDrivenByName) {
    Canvas* canvas = MakeCanvas();
    UiImage* image = ImageBox(Root(canvas), "Bar", {0, 0}, {100, 20});
    SceneObject& o = *image->GetSceneObject();
    auto* group = o.AddComponent<CanvasGroup>();
    auto* label = Box(image->GetRectTransform(), "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetSceneObject()->AddComponent<Text>();
    Drive(o, "CanvasGroup", "alpha", 0.25f);
    Drive(o, "UiImage", "fillAmount", 0.5f);
    Drive(o, "UiImage", "color.g", 0.0f);
    Drive(o, "RectTransform", "anchoredPosition.y", 40);
    Drive(*label->GetSceneObject(), "Text", "color.a", 0.5f);
    Drive(o, "Transform", "localScale.x", 2);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.5f);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 1, 1));
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.5f);
    // The rectangle moved with its anchored position (not just the field).
    EXPECT_NEAR(image->GetRectTransform()->GetWorldRect().Center().y, 400, 0.01f);
    // The width of 100 times the driven x scale of 2.
    EXPECT_NEAR(image->GetRectTransform()->GetWorldRect().width, 200, 0.01f);
}
