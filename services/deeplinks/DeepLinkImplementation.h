#pragma once
// One designer-made deep link: the exact link value it answers to and what
// applying it does.
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

#include <string>

class DeepLinkImplementation : public engine::Asset {
    ENGINE_TYPE(DeepLinkImplementation, engine::Asset)
public:
    /// The link value, matched as exact text ("knight_promo").
    std::string _key;

    const std::string& Key() const { return _key; }
    virtual void Apply() = 0;

    static void Reflect(engine::Reflector<DeepLinkImplementation>& r) { r.Field("_key", &DeepLinkImplementation::_key); }
};
