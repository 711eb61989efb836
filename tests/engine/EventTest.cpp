/*
 * Checks how Event calls its handlers, above all when one of them changes the subscriptions or
 * raises the event again during a raise. Handlers write to lists or counters held by the test, so
 * the order and number of calls can be compared. Unsubscribing takes effect at once, while a new
 * subscription waits for the next raise.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vellomir {
namespace {

TEST(Event, RaisesHandlersInSubscriptionOrderWithArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> heard;
    event.Subscribe([&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
    event.Raise(7, "x");
    EXPECT_EQ(heard, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Event, RaiseWithoutHandlersDoesNothing) {
    Event<> event;
    event.Raise();
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Event, HandlerUnsubscribingDuringRaiseIsSafeAndOthersStillHear) {
    Event<> event;
    std::vector<int> heard;
    // Declared ahead of the first handler, which captures it by reference and so sees the token
    // assigned later.
    SubscriptionToken second = 0;
    event.Subscribe([&] {
        heard.push_back(1);
        event.Unsubscribe(second); // removes a handler that has not run yet in this raise
    });
    second = event.Subscribe([&] { heard.push_back(2); });
    SubscriptionToken self = 0;
    self = event.Subscribe([&] {
        heard.push_back(3);
        event.Unsubscribe(self);
    });
    event.Subscribe([&] { heard.push_back(4); });
    event.Raise();
    event.Raise();
    // The first raise gives 1, 3, 4, since 2 is removed before its turn. Handler 3 then removed
    // itself, so the second gives 1, 4.
    EXPECT_EQ(heard, (std::vector<int>{1, 3, 4, 1, 4}));
    EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST(Event, HandlerAddedDuringRaiseIsHeardFromTheNextRaise) {
    Event<> event;
    int lateCalls = 0;
    bool added = false;
    event.Subscribe([&] {
        if (!added) {
            added = true;
            event.Subscribe([&] { ++lateCalls; });
        }
    });
    event.Raise();
    EXPECT_EQ(lateCalls, 0);
    event.Raise();
    EXPECT_EQ(lateCalls, 1);
}

TEST(Event, NestedRaiseRunsInsideTheOuterOne) {
    Event<int> event;
    std::vector<int> heard;
    event.Subscribe([&](int depth) {
        heard.push_back(depth);
        // Only depth 0 raises again, which ends the recursion after one level.
        if (depth == 0) {
            event.Raise(1);
        }
    });
    event.Raise(0);
    EXPECT_EQ(heard, (std::vector<int>{0, 1}));
}

} // namespace
} // namespace vellomir
