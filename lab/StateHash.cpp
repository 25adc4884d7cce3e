/*
 * Boils the run's state down to one number by feeding chosen values, byte by byte, into a running
 * hash. Compute walks the runtime's components and picks out three types; Hex turns the result
 * into text that can be stored and compared. The order of the values counts, so the same
 * components visited in another order can give another hash.
 */
#include "lab/StateHash.h"

#include "combat/characters/HealthComponent.h"
#include "core/states/GameStateManager.h"
#include "economy/resources/CurrencyAccount.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"

#include <cstdio>
#include <cstring>

namespace {
// FNV-1a over the values' bytes: bit-exact, so any drift shows.
struct Fnv {
    uint64_t h = 1469598103934665603ULL;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    }
    // For plain numbers: a struct could bring padding bytes with arbitrary contents, so Vec adds
    // its parts one by one.
    template <typename T> void Add(const T& v) { Bytes(&v, sizeof v); }
    void Vec(const glm::vec3& v) { Add(v.x), Add(v.y), Add(v.z); }
};
} // namespace

uint64_t StateHash::Compute(engine::Runtime& runtime) {
    Fnv f;
    f.Add(runtime.Time().frameCount);
    f.Add(runtime.Time().gameTime);
    f.Add(runtime.Time().timeScale);
    runtime.ForEachComponent([&](engine::Component* c) {
        if (auto* body = dynamic_cast<engine::Rigidbody*>(c)) {
            f.Vec(body->GetPosition());
            glm::quat q = body->GetRotation();
            f.Add(q.x), f.Add(q.y), f.Add(q.z), f.Add(q.w);
            f.Vec(body->GetVelocity());
            f.Vec(body->GetAngularVelocity());
        } else if (auto* health = dynamic_cast<HealthComponent*>(c)) {
            f.Add(health->CurrentHealth());
        } else if (auto* account = dynamic_cast<CurrencyAccount*>(c)) {
            f.Add(account->Balance());
        }
    });
    int state = GameStateManager::HasInstance() ? static_cast<int>(GameStateManager::Instance()->GetGameState()) : -1;
    f.Add(state);
    return f.h;
}

// Leading zeros keep the width fixed: 31 becomes 000000000000001f.
std::string StateHash::Hex(uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}
