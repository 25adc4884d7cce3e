#pragma once
// The managers that hold saved data in memory. When every save file is
// deleted (the privacy data removal) each is told to forget what it holds,
// so that its next pause or quit save cannot write the wiped data back.
//
//   SavedDataOwners::Add(this, [this] { LoadData(); });   // Initialize
//   SavedDataOwners::Remove(this);                         // OnDestroy
#include <functional>

class SavedDataOwners {
public:
    static void Add(const void* owner, std::function<void()> forget);
    static void Remove(const void* owner);
    /// Calls every owner's forget, in the order they were added.
    static void ForgetAll();
};
