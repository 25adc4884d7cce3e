#pragma once
// The access pattern of plain-object managers: the first Instance() call
// constructs T and calls Initialize() once; a new runtime drops it.
#include "core/bootstrap/IInitable.h"

#include "engine/core/Runtime.h"

#include <memory>

template <class T>
class Singleton : public IInitable {
public:
    static T* Instance() {
        auto& holder = Holder();
        if (!holder) Create();
        return holder.get();
    }
    static T* Create() {
        auto& holder = Holder();
        holder.reset(new T());
        holder->Initialize(); // cached first: a re-entrant Instance() sees it
        return holder.get();
    }
    void Initialize() override {}
    virtual void DummyCall() {}

private:
    static std::unique_ptr<T>& Holder() {
        static std::unique_ptr<T> instance;
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            engine::Runtime::AddResetListener([] { Holder().reset(); });
        }
        return instance;
    }
};
