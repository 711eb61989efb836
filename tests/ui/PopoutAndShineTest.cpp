/*
 * Tests three pieces of the HUD in a running session: popouts, the shine on buttons with something
 * free, and the animation of a newly unlocked control. Popouts are opened and closed through
 * HUDEvents or directly on Popout. The shine and the animation move on with the frames, so those
 * tests play time before they look.
 */
#include "core/HUDEvents.h"
#include "core/NumberFormatting.h"
#include "core/SessionFixture.h"
#include "engine/Runtime.h"
#include "session/MainController.h"
#include "ui/HUDManager.h"
#include "ui/HUDSideMenu.h"
#include "ui/Popout.h"
#include "ui/UnlockButtonAnimation.h"
#include "ui/UpdateShine.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using PopoutsAndShines = SessionFixture;

TEST_F(PopoutsAndShines, ClosingOnePopoutHidesTheSharedDimmerAndATabChangeClosesAll) {
    Popout& popout = *Popout::instance();
    HUDEvents& hub = *HUDEvents::instance();
    hub.CallPopoutMenu(PopoutMenu::statistics);
    hub.CallPopoutMenu(PopoutMenu::credits);
    EXPECT_TRUE(popout.backgroundFade->activeSelf());
    // The dimmer is shared by the popouts, so closing credits hides it even though the statistics
    // popout stays open.
    hub.PopoutCloseOne(PopoutMenu::credits);
    EXPECT_FALSE(popout.creditsMenu->activeSelf());
    EXPECT_TRUE(popout.statisticsMenu->activeSelf());
    EXPECT_FALSE(popout.backgroundFade->activeSelf());
    hub.TabChangedEvent(MenuTabs::upgrades);
    EXPECT_FALSE(popout.statisticsMenu->activeSelf());
}

TEST_F(PopoutsAndShines, HelpTextTellsTheCoinValueAndAnUnknownPopoutIsLogged) {
    Popout& popout = *Popout::instance();
    // Set before the call, because the help text is filled with the current value when the popout
    // opens.
    MainController::state().coinValueEffective = 12;
    popout.PopoutMenuCall(PopoutMenu::info, true);
    EXPECT_TRUE(popout.infoMenu->activeSelf());
    EXPECT_NE(popout.infoText.find(NumberFormatting::ReturnNumberFormatted(12)), std::string::npos)
        << popout.infoText;
    EXPECT_NE(popout.infoText.find("<br>"), std::string::npos);
    // 99 is no known popout; the call must log the problem and return.
    popout.PopoutMenuCall(static_cast<PopoutMenu>(99), true);
    EXPECT_TRUE(ErrorLog::Contains("Bad popout menu called"));
}

TEST_F(PopoutsAndShines, AfterTheFreeAmberTheFreeKeyKeepsShiningUntilTheNextHighlight) {
    UpdateShine& shine = *UpdateShine::instance();
    HUDSideMenu& menu = *HUDSideMenu::instance();
    // Turns the highlight for this tab off first, so the shines seen below come from opening the
    // tab.
    HUDEvents::instance()->UpdateShineForTab(MenuTabs::amberStore, false);
    menu.ButtonToggleMenu(true);
    menu.ButtonChangeTab(MenuTabs::amberStore);
    Play(kFrame);
    EXPECT_TRUE(shine.shopFreeAmberShine);
    EXPECT_TRUE(shine.shopFreeKeyShine);
    // The flag is shared state that the shine reads on a later frame, hence the single frame
    // played next. The amber shine stops and the key shine goes on.
    UpdateShine::state().shopFreeAmberButtonPressed = true;
    Play(kFrame);
    EXPECT_FALSE(shine.shopFreeAmberShine);
    EXPECT_TRUE(shine.shopFreeKeyShine);
    menu.ButtonChangeTab(MenuTabs::buildings);
    // Two seconds on another tab show that leaving the store does not stop the key's shine.
    Play(2.0);
    EXPECT_TRUE(shine.shopFreeKeyShine);
    // Put back because this state is shared and would otherwise reach later tests.
    UpdateShine::state().shopFreeAmberButtonPressed = false;
}

TEST_F(PopoutsAndShines, UnlockedControlShrinksFromTwiceItsSizeInTwoSeconds) {
    GameObject& control = Runtime::Current().activeScene().CreateObject("Unlocked control");
    // Starts hidden, so that the check below shows the animation making the control visible.
    control.SetActive(false);
    HUDManager::instance()->unlockButtonAnimation->UnlockButtonsAnimation(control);
    EXPECT_TRUE(control.activeSelf());
    EXPECT_FLOAT_EQ(control.transform.localScale.x, 2.0f);
    Play(1.0);
    // The scale goes from 2 to 1 over two seconds, so halfway it is 1.5; the tolerance covers the
    // length of a frame or so.
    EXPECT_NEAR(control.transform.localScale.x, 1.5f, 0.03f);
    // 2.1 seconds in total, just past the end, where the scale must rest at exactly 1.
    Play(1.1);
    EXPECT_FLOAT_EQ(control.transform.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(control.transform.localScale.y, 1.0f);
}

} // namespace
} // namespace vellomir
