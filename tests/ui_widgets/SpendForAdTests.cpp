// Paying with a rewarded video: it pays only when the video was watched, and
// it offers itself only when a network is reachable.
#include "../support/AnsweredAdverts.h"
#include "../support/EngineFixture.h"

#include "economy/resources/SpendForAdSettings.h"
#include "services/ads/AdvertisementManager.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/mobile/NetworkReachability.h"

#include <memory>
#include <string>
#include <vector>

// Tests paying with a rewarded video against AnsweredAdverts, an advert manager that holds a
// request until the test calls Answer(). TrySpend() passes on its placement and reports the
// outcome through a callback, so each test step is a request followed by an answer. A second test
// checks the offer against the kind of network.
ENGINE_REGISTER(AnsweredAdverts)

namespace {

class SpendForAdTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // SpendForAdSettings is never handed this object, so it must be in the scene before the
        // first TrySpend().
        adverts = engine::SceneObject::Create("AdvertisementManager")->AddComponent<AnsweredAdverts>();
    }
    void TearDown() override {
        // Reachability is static, so the last kind set would otherwise carry over into other
        // tests.
        engine::NetworkReachability::Reset();
        EngineFixture::TearDown();
    }
    AnsweredAdverts* adverts = nullptr;
};
} // namespace

TEST_F(SpendForAdTest, PaysOnlyWhenTheVideoWasWatched) {
    auto owner = std::make_shared<SpendForAdSettings>();
    SpendForAdSettings& spend = *owner;
    spend._placement = "get_money";
    std::vector<bool> results;
    spend.TrySpend([&](bool paid) { results.push_back(paid); });
    EXPECT_TRUE(results.empty()) << "paid before the video ended";
    adverts->Answer(true);
    spend.TrySpend([&](bool paid) { results.push_back(paid); });
    adverts->Answer(false);
    // An empty callback must be accepted. The request still reaches the adverts, which is why
    // three placements but only two results are expected.
    spend.TrySpend(nullptr); // a caller that does not care
    adverts->Answer(true);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(adverts->placements, (std::vector<std::string>{"get_money", "get_money", "get_money"}));
    EXPECT_EQ(spend.Text(), "Free");
}

TEST_F(SpendForAdTest, OffersItselfOnlyWithANetwork) {
    using K = engine::NetworkReachabilityKind;
    const struct {
        K kind;
        bool canSpend;
    } cases[] = {{K::NotReachable, false}, {K::ViaCarrierDataNetwork, true}, {K::ViaLocalAreaNetwork, true}};
    auto owner = std::make_shared<SpendForAdSettings>();
    SpendForAdSettings& spend = *owner;
    for (const auto& c : cases) {
        engine::NetworkReachability::Set(c.kind);
        EXPECT_EQ(spend.CanSpend(), c.canSpend) << static_cast<int>(c.kind);
    }
}
