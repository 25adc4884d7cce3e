#pragma once
// Applies the designer's deep link whose key equals a link value exactly;
// any other value does nothing. Values come from the attribution SDK
// (OnDeepLinkFetch) and from the desktop (--deep-link VALUE, or a
// ragdollduel:// address the desktop file hands over).
#include "services/deeplinks/DeepLinkImplementation.h"

#include "core/bootstrap/SingletonBehaviour.h"

#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <string>
#include <vector>

class DeepLinkHandler : public SingletonBehaviour<DeepLinkHandler> {
    ENGINE_TYPE(DeepLinkHandler, SingletonBehaviour<DeepLinkHandler>)
public:
    /// The URL scheme the desktop file registers ("ragdollduel://VALUE").
    static constexpr const char* UrlScheme = "ragdollduel";

    std::vector<std::shared_ptr<DeepLinkImplementation>> _implementations;

    void Initialize() override;
    void OnDestroy() override;

    /// True when a definition matched (and was applied).
    bool HandleDeepLink(const std::string& value);
    /// The first definition whose key equals `key`; nullptr when none.
    DeepLinkImplementation* GetImplementation(const std::string& key) const;
    /// "ragdollduel://VALUE" (a trailing "/" dropped) or a bare VALUE, as the
    /// desktop hands it over; the value is then matched like any other.
    static std::string ValueOfDesktopLink(const std::string& link);

    static void Reflect(engine::Reflector<DeepLinkHandler>& r) {
        r.Field("_implementations", &DeepLinkHandler::_implementations);
    }

private:
    engine::Signal<const std::string&>::Token _attributionToken = 0;
};
