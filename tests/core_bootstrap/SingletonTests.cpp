// How managers come into being: found in the scene, from a template, or created.
#include "../support/EngineFixture.h"

#include "core/bootstrap/BehaviourUtils.h"
#include "core/bootstrap/ScriptableSingleton.h"
#include "core/bootstrap/Singleton.h"
#include "core/bootstrap/SingletonBehaviour.h"

#include "engine/data/Reflect.h"
#include "engine/log/Log.h"

namespace {
// Shared by the managers below that count their Initialize calls. It outlives a single test, so
// the fixture's SetUp zeroes it.
int g_initializeCalls = 0;
}

class SceneManager : public SingletonBehaviour<SceneManager> {
    ENGINE_TYPE(SceneManager, SingletonBehaviour<SceneManager>)
public:
    void Initialize() override { ++g_initializeCalls; }
};
ENGINE_REGISTER(SceneManager)

class TemplatedManager : public SingletonBehaviour<TemplatedManager> {
    ENGINE_TYPE(TemplatedManager, SingletonBehaviour<TemplatedManager>)
public:
    // Zero in code and 42 in the template, so the value tells which of the two a manager came
    // from. It has to be reflected for the template to set it.
    int _value = 0;
    static void Reflect(engine::Reflector<TemplatedManager>& r) { r.Field("_value", &TemplatedManager::_value); }
};
ENGINE_REGISTER(TemplatedManager)

// Asks for itself while initializing, as managers that wire each other do.
class ReentrantManager : public SingletonBehaviour<ReentrantManager> {
    ENGINE_TYPE(ReentrantManager, SingletonBehaviour<ReentrantManager>)
public:
    // What Instance() returned while Initialize was still running.
    ReentrantManager* seen = nullptr;
    void Initialize() override {
        ++g_initializeCalls;
        seen = ReentrantManager::Instance();
    }
};
ENGINE_REGISTER(ReentrantManager)

class PlainManager : public Singleton<PlainManager> {
public:
    // Counted per object, so a manager made in a new run starts again from zero.
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

class MissingSettings : public engine::Asset {
    ENGINE_TYPE(MissingSettings, engine::Asset)
public:
    // The value to expect when no asset is found and the settings are built from their defaults.
    int _level = 7;
};
ENGINE_REGISTER(MissingSettings)

class SingletonTest : public EngineFixture {
protected:
    std::string ContentDir() const override { return TEST_SOURCE_DIR "/tests/core_bootstrap/fixtures"; }
    void SetUp() override {
        // Zeroed before the engine starts, so that a call made during the start would be counted
        // too.
        g_initializeCalls = 0;
        EngineFixture::SetUp();
    }
};

TEST_F(SingletonTest, SceneManagerIsFoundNotDuplicatedAndInitializedOnFirstAccess) {
    auto* object = engine::SceneObject::Create("SceneManager");
    auto* placed = object->AddComponent<SceneManager>();
    EXPECT_EQ(g_initializeCalls, 0); // being in the scene does not initialize it
    EXPECT_EQ(SceneManager::Instance(), placed);
    // A second access returns the same component and leaves the count at one.
    EXPECT_EQ(SceneManager::Instance(), placed);
    EXPECT_EQ(g_initializeCalls, 1);
    EXPECT_TRUE(object->IsDontDestroyOnLoad());
}

// The object's name shows how each manager was made: "(Clone)" marks an instance of a template,
// while the bare class name marks an object created empty.
TEST_F(SingletonTest, ManagerComesFromItsTemplateOrIsCreatedEmpty) {
    TemplatedManager* fromTemplate = TemplatedManager::Instance();
    ASSERT_TRUE(fromTemplate);
    EXPECT_EQ(fromTemplate->_value, 42);
    EXPECT_EQ(fromTemplate->GetSceneObject()->GetName(), "TemplatedManager(Clone)");

    SceneManager* created = SceneManager::Instance();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetSceneObject()->GetName(), "SceneManager");
    // TemplatedManager does not override Initialize, so this one call is SceneManager's.
    EXPECT_EQ(g_initializeCalls, 1);
}

// An object is also looked up by name. The missing component is added to that object, with an
// error, rather than to a second object of the same name.
TEST_F(SingletonTest, ObjectWithTheNameButNoComponentGetsOneWithAnError) {
    auto* object = engine::SceneObject::Create("SceneManager");
    engine::LogCapture log;
    SceneManager* m = SceneManager::Instance();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetSceneObject(), object);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "carries no SceneManager"));
}

// The instance has to be known before Initialize runs. Otherwise the inner Instance() call would
// find none, make another manager and initialize again; one call and one root object rule that
// out.
TEST_F(SingletonTest, ReentrantInstanceDuringInitializeGetsTheSameManager) {
    ReentrantManager* m = ReentrantManager::Instance();
    EXPECT_EQ(m->seen, m);
    EXPECT_EQ(g_initializeCalls, 1);
    EXPECT_EQ(Runtime().Roots().size(), 1u);
}

TEST_F(SingletonTest, PlainSingletonInitializesOnceAndANewRunStartsFresh) {
    PlainManager* p = PlainManager::Instance();
    EXPECT_EQ(PlainManager::Instance(), p);
    EXPECT_EQ(p->initialized, 1);
    StartEngine();
    EXPECT_EQ(PlainManager::Instance()->initialized, 1);
}

// The fallback object is kept: the second access returns the same pointer and logs nothing new, so
// the error count stays at one.
TEST_F(SingletonTest, MissingSettingsAssetLogsAndUsesDefaults) {
    engine::LogCapture log;
    MissingSettings* s = ScriptableSingleton<MissingSettings>::Instance();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->_level, 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find resource of MissingSettings"));
    EXPECT_EQ(ScriptableSingleton<MissingSettings>::Instance(), s);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The marks go first and the spaces after: "Enemy (Clone)" becomes "Enemy " and then "Enemy". A
// name that is nothing but the mark ends up empty.
TEST(BehaviourUtilsTest, OriginalNameDropsEveryCloneMarkAndTrims) {
    struct Case { const char* in; const char* out; };
    for (Case c : {Case{"Enemy(Clone)", "Enemy"}, Case{"Enemy (Clone)", "Enemy"}, Case{"Enemy(Clone)(Clone)", "Enemy"},
                   Case{"  Crate ", "Crate"}, Case{"Plain", "Plain"}, Case{"(Clone)", ""}})
        EXPECT_EQ(BehaviourUtils::OriginalName(std::string_view(c.in)), c.out) << c.in;
}

TEST(BehaviourUtilsTest, FindDeepChildPrefersTheShallowestMatch) {
    // There is no fixture here, so a local runtime takes its place and must exist before the first
    // object is created.
    engine::Runtime runtime;
    using engine::SceneObject;
    // Root / A / A1 / Foot (depth 3) comes first in child order, Root / B / Foot (depth 2) is shallower.
    auto* root = SceneObject::Create("Root");
    auto* a = SceneObject::Create("A", root->GetTransform());
    auto* a1 = SceneObject::Create("A1", a->GetTransform());
    SceneObject::Create("Foot", a1->GetTransform());
    auto* b = SceneObject::Create("B", root->GetTransform());
    auto* foot = SceneObject::Create("Foot", b->GetTransform());
    auto* c = SceneObject::Create("C", root->GetTransform());
    SceneObject::Create("Hand", c->GetTransform());
    // Created after the Hand under C, yet expected to win, because A comes before C among Root's
    // children. Among matches of equal depth it is the order of children that decides, not the
    // order of creation.
    auto* firstHand = SceneObject::Create("Hand", a->GetTransform());
    EXPECT_EQ(BehaviourUtils::FindDeepChild(root->GetTransform(), "Foot"), foot->GetTransform());
    EXPECT_EQ(BehaviourUtils::FindDeepChild(root->GetTransform(), "Hand"), firstHand->GetTransform()); // same depth: child order
    // The search includes the transform it starts from, and a name found nowhere gives null.
    EXPECT_EQ(BehaviourUtils::FindDeepChild(root->GetTransform(), "Root"), root->GetTransform());
    EXPECT_EQ(BehaviourUtils::FindDeepChild(root->GetTransform(), "None"), nullptr);
}

// Matches on part of a name: "Arm" fits both arms, and "oo" fits Root, the starting object itself.
// LeftArm comes first in child order but is inactive, so RightArm is returned.
TEST(BehaviourUtilsTest, FindChildRecursivelyVisitsActiveObjectsDepthFirst) {
    engine::Runtime runtime;
    using engine::SceneObject;
    auto* root = SceneObject::Create("Root");
    auto* hidden = SceneObject::Create("LeftArm", root->GetTransform());
    auto* right = SceneObject::Create("RightArm", root->GetTransform());
    hidden->SetActive(false);
    EXPECT_EQ(BehaviourUtils::FindChildRecursively(root->GetTransform(), "Arm"), right->GetTransform());
    EXPECT_EQ(BehaviourUtils::FindChildRecursively(root->GetTransform(), "oo"), root->GetTransform());
}
