// The tutorial levels teach in order: the first the walk at the enemy, the
// second backing off, each through its own hint on the game screen.
#include "../support/EngineFixture.h"

#include "levels/lifecycle/CommonLevel.h"
#include "levels/lifecycle/CommonLevelTutorualUiComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"

#include <string>

// The game screen is made once and the tutorial levels one after another beside it. For each level
// the test itself matches the level's TutorialType with the entries in the screen's hint list, so
// it checks that the two templates agree and does not ask the component to show a hint.
class TutorialHintTest : public EngineFixture {};

TEST_F(TutorialHintTest, EachTutorialLevelShowsTheHintOfWhatItTeaches) {
    auto screenTemplate = engine::Resources::LoadTemplate("Screens/GameScreen");
    ASSERT_TRUE(screenTemplate);
    engine::SceneObject* screen = engine::Instantiate(*screenTemplate);
    ASSERT_TRUE(screen);
    auto* hints = screen->GetComponentInChildren<CommonLevelTutorualUiComponent>(true);
    ASSERT_TRUE(hints);

    struct Case {
        const char* level;
        const char* hint;
    };
    for (Case c : {Case{"Levels/TutorialLevel1", "WalkHint"}, Case{"Levels/TutorialLevel2", "BackOffHint"}}) {
        SCOPED_TRACE(c.level);
        auto levelTemplate = engine::Resources::LoadTemplate(c.level);
        ASSERT_TRUE(levelTemplate);
        engine::SceneObject* levelObject = engine::Instantiate(*levelTemplate);
        ASSERT_TRUE(levelObject);
        auto* level = levelObject->GetComponent<CommonLevel>();
        ASSERT_TRUE(level);
        std::string shown;
        // The names of matching entries are joined, so the result equals the expected name only if
        // a single hint fits: two would give "WalkHintWalkHint", none an empty string.
        for (const LevelTutorialInfo& info : hints->_levelTutorialInfos)
            if (info.Tutorial && info.Type == level->TutorialType()) shown += info.Tutorial->GetName();
        EXPECT_EQ(shown, c.hint);
        engine::Destroy(levelObject);
        Frames(1);
    }
}
