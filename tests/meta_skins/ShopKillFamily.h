#pragma once
// The kill test's skins: a default and many cheap coin skins, bought in
// order, so that the loop runs long enough to be killed at any point.
#include "meta/skins/ExampleSkinResourceHandler.h"
#include "meta/skins/ExampleSkinReward.h"

#include "engine/core/SceneObject.h"

#include <memory>
#include <string>

namespace shop_kill {

constexpr int kSkins = 1000;
constexpr int kPrice = 3;
/// Coins on disk before the loop: the new player's 50 and what the seeding run added.
constexpr int kCoins = 50 + kSkins * kPrice;

inline std::string Id(int i) { return "k" + std::to_string(i); }

inline ExampleSkinResourceHandler* Family() {
    auto* object = engine::SceneObject::Create("ExampleSkinResourceHandler");
    auto* handler = object->AddComponent<ExampleSkinResourceHandler>();
    auto skin = [](const std::string& id, int price) {
        auto s = std::make_shared<ExampleSkinReward>();
        s->_skin = SkinValue(id);
        s->_skinName = id;
        s->_skinGetInfos = {{price ? SkinGetType::MainCurrency : SkinGetType::None, price}};
        return s;
    };
    auto first = skin("default", 0);
    handler->_defaultSkins = {first};
    handler->_availableSkins = {first};
    for (int i = 0; i < kSkins; ++i) handler->_availableSkins.push_back(skin(Id(i), kPrice));
    return ExampleSkinResourceHandler::Instance();
}

/// Bought coin skins (the default aside).
inline int Owned(const ExampleSkinResourceHandler& h) {
    int n = 0;
    for (const std::string& id : h.PurchasedSkins())
        if (id != "default") ++n;
    return n;
}

} // namespace shop_kill
