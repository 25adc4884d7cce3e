// Type queries answered from each component's cached bits must say exactly
// what dynamic_cast says, however often and in whatever order they are asked.
#include "engine/core/ComponentCast.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace engine;

namespace {

// Compares ComponentCast and GetComponent with what C++ itself says about small made-up
// hierarchies. One object carries components of related and unrelated types, and questions are
// repeated because a first answer may be worked out while a later one comes from the cache. The
// last test asks about more types than the cache has slots for.
struct Shape : Component {};
struct Ball : Shape {};
struct Cube : Shape {};
struct IClickable {
    virtual ~IClickable() = default;
};
// IClickable isn't a Component, so reaching it from one is a sideways cast to another base, whose
// address differs from the component's.
struct Button : Component, IClickable {};

template <class T> void ExpectSameAsRtti(Component* c) {
    for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c)) << typeid(T).name() << " ask " << ask;
}

} // namespace

TEST(ComponentCast, AgreesWithRttiAcrossAHierarchyAndBesideIt) {
    Runtime runtime;
    SceneObject* o = SceneObject::Create("Things");
    std::vector<Component*> all = {o->AddComponent<Shape>(), o->AddComponent<Ball>(), o->AddComponent<Cube>(),
                                   o->AddComponent<Button>(), o->GetTransform()};
    for (Component* c : all) {
        ExpectSameAsRtti<Shape>(c);
        ExpectSameAsRtti<Ball>(c);
        ExpectSameAsRtti<Cube>(c);
        ExpectSameAsRtti<Button>(c);
        ExpectSameAsRtti<IClickable>(c);
        ExpectSameAsRtti<Transform>(c);
        EXPECT_EQ(ComponentCast<Component>(c), c);
    }
    EXPECT_EQ(ComponentCast<Ball>(static_cast<Component*>(nullptr)), nullptr);
}

TEST(ComponentCast, GetComponentSkipsADestroyedMatchAndSeesOneAddedLater) {
    Runtime runtime;
    SceneObject* o = SceneObject::Create("Things");
    // A remembered "no match" from this call mustn't hide the Ball added next.
    EXPECT_EQ(o->GetComponent<Shape>(), nullptr); // asked before any exists
    Ball* ball = o->AddComponent<Ball>();
    Cube* cube = o->AddComponent<Cube>();
    EXPECT_EQ(o->GetComponent<Shape>(), ball);
    // Shape must now find the Cube and not the remembered Ball.
    DestroyImmediate(ball);
    EXPECT_EQ(o->GetComponent<Shape>(), cube);
    EXPECT_EQ(o->GetComponent<Ball>(), nullptr);
    Ball* second = o->AddComponent<Ball>();
    EXPECT_EQ(o->GetComponent<Ball>(), second);
    EXPECT_EQ(o->GetComponents<Shape>(), (std::vector<Shape*>{cube, second}));
}

namespace {
template <int N> struct Numbered : Component {};

// The types whose answer on `c` is wrong, asked twice each.
template <int... N> std::vector<int> WrongAnswers(Component* c, int matching, std::integer_sequence<int, N...>) {
    std::vector<int> wrong;
    auto check = [&](int n, bool is) {
        // A hit is right just for the matching number; collecting the wrong numbers makes a
        // failure name the types.
        if (is != (n == matching)) wrong.push_back(n);
    };
    (check(N, ComponentCast<Numbered<N>>(c) != nullptr), ...);
    (check(N, ComponentCast<Numbered<N>>(c) != nullptr), ...);
    return wrong;
}
} // namespace

TEST(ComponentCast, TypesBeyondTheCachedSlotsStillAnswerRight) {
    Runtime runtime;
    SceneObject* o = SceneObject::Create("Many");
    Component* first = o->AddComponent<Numbered<0>>();
    Component* last = o->AddComponent<Numbered<Component::kCastSlots + 9>>();
    // Ten types more than there are slots, with the final one matching `last`, so a right yes is
    // also needed past the slots.
    constexpr auto all = std::make_integer_sequence<int, Component::kCastSlots + 10>{};
    EXPECT_EQ(WrongAnswers(first, 0, all), std::vector<int>{});
    EXPECT_EQ(WrongAnswers(last, Component::kCastSlots + 9, all), std::vector<int>{});
}
