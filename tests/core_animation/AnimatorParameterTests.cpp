// Typed parameters pushed to one animator or many.
#include "AnimatorUtilsFixture.h"

#include "core/animation/AnimatorHelper.h"
#include "core/animation/parameters/Bool.h"
#include "core/animation/parameters/Float.h"
#include "core/animation/parameters/Int.h"
#include "core/animation/parameters/Trigger.h"

#include <functional>

using namespace AnimatorUtills;
using engine::Animator;
using engine::SceneObject;

namespace {
// Pushes each kind of typed parameter to animators and reads it back through the animator's own
// getters. The tests share this one-state controller, which declares a parameter of each type, so
// a value lands only if name and type both match. Lists go through AnimatorHelper::AnimatorsSet,
// while the mismatch test calls PushToAnimator directly.
const char* kParameters = R"({"parameters": [{"name": "B", "type": "Bool"}, {"name": "F", "type": "Float"},
    {"name": "I", "type": "Int"}, {"name": "T", "type": "Trigger"}], "layers": [{"states": [{"name": "S"}]}]})";
}

TEST_F(AnimatorUtilsTest, EveryKindSetsItsOwnParameterOnEveryAnimatorOfTheList) {
    struct Case {
        std::function<std::unique_ptr<AnimatorParameter>()> make;
        // The trigger is read with GetBool and is still set, because no frame runs between the
        // push and the check.
        std::function<bool(Animator*)> holds;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Bool>("B", true); }, [](Animator* a) { return a->GetBool("B"); }},
        {[] { return std::make_unique<Float>("F", 2.5f); }, [](Animator* a) { return a->GetFloat("F") == 2.5f; }},
        {[] { return std::make_unique<Int>("I", -3); }, [](Animator* a) { return a->GetInteger("I") == -3; }},
        {[] { return std::make_unique<Trigger>("T"); }, [](Animator* a) { return a->GetBool("T"); }},
    };
    auto controller = Controller(kParameters);
    for (const Case& c : cases) {
        auto* first = Animate(SceneObject::Create("First"), controller);
        auto* second = Animate(SceneObject::Create("Second"), controller);
        auto* gone = Animate(SceneObject::Create("Gone"), controller);
        engine::DestroyImmediate(gone->GetSceneObject());
        auto parameter = c.make();
        // The null and the destroyed animator sit between the two live ones, so the check on
        // second shows that neither ends the walk through the list.
        AnimatorHelper::AnimatorsSet({first, nullptr, gone, second}, *parameter);
        EXPECT_TRUE(c.holds(first)) << parameter->Name;
        EXPECT_TRUE(c.holds(second)) << parameter->Name;
    }
}

TEST_F(AnimatorUtilsTest, AnimatorsSetOnAnEmptyListDoesNothing) {
    engine::LogCapture log;
    AnimatorHelper::AnimatorsSet({}, Trigger("Show"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AnimatorUtilsTest, ParameterOfTheWrongKindIsReportedByTheAnimator) {
    auto* a = Animate(SceneObject::Create("Panel"), Controller(kParameters));
    engine::LogCapture log;
    // B is declared as a Bool, so the Float push must log a warning and leave it false.
    Float("B", 1).PushToAnimator(a);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "parameter \"B\" is not of the type asked for"));
    EXPECT_FALSE(a->GetBool("B"));
}
