/*
 * Keeps one shared list of owners, each with a callback that drops its saved data. The owner
 * pointer is just an identity to compare and is not dereferenced.
 */
#include "core/save/SavedDataOwners.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
struct Entry {
    const void* owner;
    std::function<void()> forget;
};
std::vector<Entry>& Owners() {
    static std::vector<Entry> owners;
    static bool hooked = false;
    if (!hooked) {
        // Set before the listener is added, so the list is hooked to the reset once.
        hooked = true;
        engine::Runtime::AddResetListener([] { Owners().clear(); });
    }
    return owners;
}
} // namespace

void SavedDataOwners::Add(const void* owner, std::function<void()> forget) {
    // Adding an owner again replaces its callback and moves it to the end of the order.
    Remove(owner);
    Owners().push_back({owner, std::move(forget)});
}

void SavedDataOwners::Remove(const void* owner) {
    auto& owners = Owners();
    owners.erase(std::remove_if(owners.begin(), owners.end(), [owner](const Entry& e) { return e.owner == owner; }), owners.end());
}

void SavedDataOwners::ForgetAll() {
    std::vector<Entry> owners = Owners(); // a forget may add or remove owners
    for (Entry& e : owners)
        if (e.forget) e.forget();
}
