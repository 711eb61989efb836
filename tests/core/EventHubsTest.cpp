/*
 * Exercises the event hubs that menus and game code use to reach each other: which hub instance()
 * returns, and how raising, subscribing and unsubscribing behave. Each test creates a Runtime
 * before its hubs, so the hubs are destroyed first. Handlers run inside the raising call, which is
 * why the tests can check results straight after it.
 */
#include "core/ChallengeEvents.h"
#include "core/CustomizationEvents.h"
#include "core/HUDEvents.h"
#include "core/PlayerEvents.h"
#include "core/UpgradeEvents.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vellomir {
namespace {

TEST(EventHubs, InstanceIsTheLiveHubAndClearsWhenItGoes) {
    const Runtime runtime;
    {
        HUDEvents hud;
        EXPECT_EQ(HUDEvents::instance(), &hud);
        {
            HUDEvents rebuilt; // a rebuilt scene's hub takes over
            EXPECT_EQ(HUDEvents::instance(), &rebuilt);
        }
        // The older hub is still alive, but instance() does not fall back to it once its successor
        // is gone.
        EXPECT_EQ(HUDEvents::instance(), nullptr);
    }
    EXPECT_EQ(HUDEvents::instance(), nullptr);
}

TEST(EventHubs, RaisingWithoutListenersDoesNothing) {
    const Runtime runtime;
    PlayerEvents player;
    HUDEvents hud;
    UpgradeEvents upgrade;
    CustomizationEvents customization;
    ChallengeEvents challenge;
    customization.CheckSkinButtonUnlock();
    hud.ToastEvent("nobody hears", true);
    player.EnemyDestroy({nullptr, {}, 10.0, true, Ability::katanaSlash, nullptr});
    upgrade.RecheckUpgradeManager();
    challenge.ChallengeStart(true);
    EXPECT_EQ(hud.OnToastEvent.HandlerCount(), 0u);
}

// A menu subscribes when it becomes active and unsubscribes when it becomes inactive.
TEST(EventHubs, InactiveListenerHearsNothingAndNeverTwice) {
    const Runtime runtime;
    HUDEvents hud;
    int toasts = 0;
    // Holds the token between activation and deactivation, as Unsubscribe needs the one that
    // Subscribe returned.
    std::optional<SubscriptionToken> subscription;
    auto activate = [&] {
        subscription = hud.OnToastEvent.Subscribe([&](const std::string&, bool) { ++toasts; });
    };
    auto deactivate = [&] {
        hud.OnToastEvent.Unsubscribe(*subscription);
        subscription.reset();
    };
    activate();
    hud.ToastEvent("one", false);
    deactivate();
    hud.ToastEvent("unheard", false);
    activate();
    hud.ToastEvent("two", false);
    // Counts "one" and "two". A first subscription left in place would hear "two" as well and make
    // it 3.
    EXPECT_EQ(toasts, 2);
}

TEST(EventHubs, HandlerMayRaiseAnotherEventInsideTheRaise) {
    const Runtime runtime;
    HUDEvents hud;
    std::string order;
    hud.OnMenuToggleEventOLD.Subscribe([&](bool open) { order += open ? "opened;" : "closed;"; });
    hud.OnMenuToggleEvent.Subscribe([&](bool open) {
        order += "request;";
        hud.MenuToggleEventOLD(open);
    });
    // Subscribed last, so it shows that the inner raise finishes before the outer one moves on to
    // its next handler.
    hud.OnMenuToggleEvent.Subscribe([&](bool) { order += "after;"; });
    hud.MenuToggleEvent(true);
    EXPECT_EQ(order, "request;opened;after;");
}

} // namespace
} // namespace vellomir
