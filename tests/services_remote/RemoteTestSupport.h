#pragma once
// An engine, a local server and a way to wait for remote answers by
// running frames (bounded in wall-clock time).
#include "../support/LocalServer.h"
#include "../support/EngineFixture.h"

#include "services/remote/GeoDataInfo.h"
#include "services/remote/RemoteSettingsBase.h"

#include "engine/platform/NetworkAccess.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class TestGeoSettings : public RemoteSettingsBase<GeoDataInfo> {};

class RemoteFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::NetworkAccess::Set(engine::NetworkAccessMode::LoopbackOnly);
    }
    void TearDown() override {
        engine::NetworkAccess::Set(engine::NetworkAccessMode::LoopbackOnly);
        EngineFixture::TearDown();
    }

    /// Runs frames until `done()` or `seconds` of wall-clock time; returns the time taken.
    double RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        while (!done() && elapsed() < seconds) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return elapsed();
    }

    std::shared_ptr<TestGeoSettings> Settings(const std::string& uri) {
        auto settings = std::make_shared<TestGeoSettings>();
        settings->uri = uri;
        settings->defaultValue = GeoDataInfo{"fail", "XX"};
        return settings;
    }

    LocalServer server;
};
