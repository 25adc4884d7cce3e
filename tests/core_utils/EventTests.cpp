// The game's multicast event: subscription forms, removal, one-shot raises
// and changes made by handlers while the event is being raised.
#include "core/utils/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// Exercises `Event` through handlers that append "name:value" entries to the fixture's log, or
// that bump local counters where only the number of calls matters. `Listener` supplies member
// functions with an owner to remove by, while `Say()` supplies lambdas known only by token or
// owner tag. The first tests subscribe and remove between raises. The later ones have handlers
// add, remove, raise again or destroy the event while it is still calling them.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { log->push_back(name + "!other:" + std::to_string(v)); }
};
struct DerivedListener : Listener {};
} // namespace

class EventTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    // Leaves an empty log behind, so each expectation sees only what was logged since the previous
    // call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    // The lambda copies the name but reaches the log through `this`, so it must not be called once
    // the fixture is gone.
    std::function<void(int)> Say(std::string name) {
        return [this, name](int v) { log.push_back(name + ":" + std::to_string(v)); };
    }
};

TEST_F(EventTest, HandlersRunInOrderAndEachFormOfRemovalRemovesItsOwn) {
    Event<int> e;
    Listener a{&log, "a"}, b{&log, "b"};
    EventToken t1 = e.Add(Say("t1"));
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    // Same owner, other method: removing by pair must compare both parts, or this handler would go
    // along with `OnValue`.
    e.Add(&a, &Listener::OnOther);
    // Here `&b` is only an owner tag. The lambda never uses it, but `RemoveAll(&b)` finds the
    // handler by it.
    e.Add(&b, Say("b-tag"));
    e.Invoke(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"t1:1", "a:1", "b:1", "a!other:1", "b-tag:1"}));

    EXPECT_TRUE(e.Remove(t1));
    EXPECT_FALSE(e.Remove(t1)); // already gone
    EXPECT_TRUE(e.Remove(&a, &Listener::OnValue)); // the same pair, not a's other method
    EXPECT_FALSE(e.Remove(&a, &Listener::OnValue));
    EXPECT_EQ(e.RemoveAll(&b), 2); // b's method and b's tagged lambda
    e.Invoke(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a!other:2"}));
    EXPECT_EQ(e.Count(), 1);
}

TEST_F(EventTest, SamePairTwiceIsCalledTwiceAndRemovedOneAtATime) {
    Event<int> e;
    DerivedListener d;
    d.log = &log;
    d.name = "d";
    e.Add(&d, &Listener::OnValue); // a base-class method on a derived owner
    e.Add(&d, &Listener::OnValue);
    e.Invoke(1);
    EXPECT_EQ(Take().size(), 2u);
    EXPECT_TRUE(e.Remove(&d, &Listener::OnValue));
    e.Invoke(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"d:2"}));
}

TEST_F(EventTest, TokensBelongToOneEventAndEmptyHandlersAreIgnored) {
    Event<int> a, b;
    EventToken fromA = a.Add(Say("a"));
    EXPECT_FALSE(b.Remove(fromA));
    EXPECT_TRUE(a.Contains(fromA));
    // An empty `std::function` throws `std::bad_function_call` when called, so it is not stored
    // and the returned token tests false.
    EXPECT_FALSE(static_cast<bool>(b.Add(std::function<void(int)>())));
    EXPECT_FALSE(static_cast<bool>(EventToken()));
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_FALSE(a.Remove(EventToken()));
}

TEST_F(EventTest, ChangesDuringARaiseApplyToLaterHandlersAndLaterRaises) {
    Event<int> e;
    // Tokens exist only after `Add` returns, so the lambdas capture these variables by reference
    // and read them at raise time.
    EventToken victim;
    e.Add([&](int v) {
        log.push_back("first:" + std::to_string(v));
        e.Remove(victim);          // a later handler: skipped in this raise
        e.Add(Say("late"));        // added: waits for the next raise
    });
    victim = e.Add(Say("victim"));
    EventToken self;
    self = e.Add([&](int v) {
        log.push_back("self:" + std::to_string(v));
        e.Remove(self); // removing itself while running is safe
    });
    e.Invoke(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first:1", "self:1"}));
    // Only one "late:2" appears: the handler added in the first raise runs, while the one added
    // during this raise waits again.
    e.Invoke(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first:2", "late:2"}));
}

TEST_F(EventTest, InvokeOnceDropsWhatFiredAndKeepsWhatWasAddedMeanwhile) {
    Event<> done;
    int first = 0, second = 0, later = 0;
    done.Add([&] {
        ++first;
        done.Add([&] { ++later; }); // a restart that re-subscribes
    });
    done.Add([&] { ++second; });
    done.InvokeOnce();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(done.Count(), 1);
    // This raise fires and drops the re-added handler, taking `later` to 1. The next one finds the
    // event empty, so the counters stay put.
    done.InvokeOnce();
    done.InvokeOnce();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(done.IsEmpty());
}

TEST_F(EventTest, NestedOneShotRaiseCallsEachHandlerOnce) {
    Event<> shown;
    int a = 0, b = 0;
    shown.Add([&] {
        ++a;
        // The running handler must not be called again here, or it would recurse without end. The
        // second handler runs in one of the two raises, not both.
        shown.InvokeOnce(); // raised again from a handler
    });
    shown.Add([&] { ++b; });
    shown.InvokeOnce();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(EventTest, AHandlerMayDestroyTheEventItIsCalledFrom) {
    auto e = std::make_unique<Event<int>>();
    int after = 0;
    // `reset()` deletes the event while `Invoke` is still on the stack, so the raise must stop
    // without touching the event again.
    e->Add([&](int) { e.reset(); });
    e->Add([&](int) { ++after; });
    e->Invoke(1);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(after, 0);

    auto once = std::make_unique<Event<>>();
    once->Add([&] { once.reset(); });
    once->Add([&] { ++after; });
    once->InvokeOnce();
    EXPECT_EQ(after, 0);
}

TEST_F(EventTest, ClearDropsEverythingWithoutCalling) {
    Event<int> e;
    e.Add(Say("x"));
    e.Add(Say("y"));
    e.Clear();
    e.Invoke(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(e.Count(), 0);
}
