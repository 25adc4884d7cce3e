// Hot reload in a running game: the tutorial's bot settings file rewritten
// on disk reaches the enemy's bot within a second of game time; a broken
// file keeps the old value and reports the file and the field.
#include "lab/ContentWatcher.h"

#include "combat/bots/BotStateTransition.h"
#include "combat/bots/CharacterCombat.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/EnemySettings.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"

#include "engine/app/Engine.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class HotReload : public ::testing::Test {
protected:
    void SetUp() override {
        _root = fs::temp_directory_path() / ("hot-reload-" + std::to_string(getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root);
        fs::copy(std::string(TEST_SOURCE_DIR) + "/data", _root / "content", fs::copy_options::recursive);
        engine::EngineConfig config;
        config.seed = 4;
        config.contentDir = (_root / "content").string();
        config.saveDir = (_root / "save").string();
        _engine = std::make_unique<engine::Engine>(config);
        ASSERT_TRUE(engine::LoadScene("Main"));
        _watcher = std::make_unique<ContentWatcher>(engine::Resources::DataRoot());
        ASSERT_TRUE(_watcher->Ok());
        _watcher->Attach(_engine->GetRuntime());
        Frames(30);
    }
    void TearDown() override {
        _watcher.reset();
        _engine.reset();
        std::error_code ec;
        fs::remove_all(_root, ec);
    }
    void Frames(int n) { _engine->GetRuntime().Run(n, 1.0 / 60.0); }

    /// The bot settings the enemy of the level now playing uses.
    const EnemySettings* EnemyBot() {
        auto* level = dynamic_cast<Level*>(CommonLevelsManager::Instance()->CurrentLevel());
        CharacterBase* enemy = level ? level->GetCharacter(CharacterTeam::Enemy) : nullptr;
        BotStateTransition* bot = enemy ? CharacterCombat::Bot(enemy) : nullptr;
        return bot ? bot->Settings() : nullptr;
    }
    /// Rewrites the tutorial bot's file with its speed field's text replaced (as an editor saves).
    void WriteSpeed(const std::string& value) {
        fs::path file = _root / "content/Resources/Arenas/EasyBot.json";
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        text = std::regex_replace(text, std::regex("\"_movingSpeed\": [^,\\n]*"), "\"_movingSpeed\": " + value);
        std::ofstream(file) << text;
    }
    /// Game frames until the enemy's bot moves at `speed`, at most `limit`.
    int FramesUntilSpeed(float speed, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (EnemyBot() && EnemyBot()->MovingSpeed() == speed) return i;
        }
        return -1;
    }

    fs::path _root;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<ContentWatcher> _watcher;
};

} // namespace

TEST_F(HotReload, ARewrittenBotFileReachesTheRunningBotWithinASecond) {
    const EnemySettings* bot = EnemyBot();
    ASSERT_NE(bot, nullptr) << "the first level has no enemy bot";
    ASSERT_NE(bot->MovingSpeed(), 123.0f);
    WriteSpeed("123");
    int frames = FramesUntilSpeed(123.0f, 60);
    EXPECT_GT(frames, 0) << "not picked up within 60 frames (a second of game time)";
    EXPECT_EQ(EnemyBot(), bot) << "the same settings object, changed in place";
    EXPECT_TRUE(_watcher->LastError().empty());
    EXPECT_EQ(_watcher->LastChange(), "reloaded Arenas/EasyBot");
}

TEST_F(HotReload, ABrokenFileKeepsTheOldValueAndNamesTheFileAndField) {
    ASSERT_NE(EnemyBot(), nullptr);
    WriteSpeed("150");
    ASSERT_GT(FramesUntilSpeed(150.0f, 60), 0);
    struct Case {
        const char* value;
        const char* mentions; // besides the file
    };
    for (const Case& c : {Case{"\"fast\"", "_movingSpeed"}, Case{"150 oops", "EasyBot.json"}}) {
        SCOPED_TRACE(c.value);
        engine::LogCapture log;
        WriteSpeed(c.value);
        Frames(60);
        EXPECT_EQ(EnemyBot()->MovingSpeed(), 150.0f);
        EXPECT_NE(_watcher->LastError().find("EasyBot.json"), std::string::npos) << _watcher->LastError();
        EXPECT_NE(_watcher->LastError().find(c.mentions), std::string::npos) << _watcher->LastError();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EasyBot.json"));
    }
    // Mended, it is taken again.
    WriteSpeed("170");
    EXPECT_GT(FramesUntilSpeed(170.0f, 60), 0);
    EXPECT_TRUE(_watcher->LastError().empty());
}
