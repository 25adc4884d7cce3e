#pragma once
// A headless engine with its own empty save folder, for game-code tests.
#include "engine/app/Engine.h"
#include "engine/data/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class EngineFixture : public ::testing::Test {
protected:
    /// Designer data folder for this test; the game's data/ by default.
    virtual std::string ContentDir() const { return TEST_SOURCE_DIR "/data"; }

    void SetUp() override {
        saveDir = std::filesystem::temp_directory_path() /
                  ("ragdoll-test-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveDir);
        StartEngine();
    }
    void TearDown() override {
        engine.reset();
        engine::Resources::SetDataRoot(TEST_SOURCE_DIR "/data");
        std::filesystem::remove_all(saveDir);
    }
    /// Boots a fresh engine on the same save folder (a restart of the game).
    void StartEngine() {
        engine.reset();
        engine::EngineConfig config;
        config.seed = 1;
        config.saveDir = saveDir.string();
        config.contentDir = ContentDir();
        engine = std::make_unique<engine::Engine>(config);
    }
    engine::Runtime& Runtime() { return engine->GetRuntime(); }
    void Frames(int n, double dt = 1.0 / 60.0) { Runtime().Run(n, dt); }

    std::filesystem::path saveDir;
    std::unique_ptr<engine::Engine> engine;
};
