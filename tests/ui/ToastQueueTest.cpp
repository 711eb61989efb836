/*
 * Checks the queue that shows toasts one at a time, and the income and gold texts of the same HUD,
 * in a running game session. Tests raise toasts through the hub, play frames, and read the toast
 * on screen together with the HUD's queue. A toast stays in the queue while it is shown and the
 * next one has to wait for it to go, whether by its time running out, by a close, or by a
 * challenge beginning. Game mode and HUD hooks are static, so a test that changes them must see
 * them set back.
 */
#include "core/HUDEvents.h"
#include "core/NumberFormatting.h"
#include "core/SessionFixture.h"
#include "customization/Dye.h"
#include "customization/Skin.h"
#include "session/MainController.h"
#include "ui/HUDHooks.h"
#include "ui/HUDManager.h"
#include "ui/ToastEvent.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The toasts of a running game, raised as the game raises them and watched frame by frame.
class ToastQueue : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Play(1.0); // whatever the start had to say is shown and gone before the test raises its own
        WaitUntil([] { return HUDManager::instance()->toastEventConveyorList.empty(); }, 30.0);
    }
    void TearDown() override {
        // Runs even if the challenge test stops early at its ASSERT; a mode left on challenge
        // would keep toasts off screen in later tests.
        MainController::state().gameMode = MainController::GameMode::normal;
        SessionFixture::TearDown();
    }

    static HUDManager& hud() { return *HUDManager::instance(); }
    static std::string OnScreen() {
        const ToastEvent* toast = hud().ToastOnScreen();
        // Empty when no toast is up, so comparing with an empty expected text would pass without a
        // toast.
        return toast != nullptr ? toast->textMain : std::string{};
    }
    /// Plays until `done` holds (or `limit` seconds pass); returns the seconds played.
    template <class Done> double WaitUntil(Done done, double limit) {
        double played = 0;
        while (!done() && played < limit) {
            Play(kFrame);
            played += kFrame;
        }
        return played;
    }
    static void Raise(const std::string& text, bool error = false) {
        HUDEvents::instance()->ToastEvent(text, error);
    }
};

TEST_F(ToastQueue, TwoToastsOfOneFrameFollowEachOtherEachForItsFullTime) {
    Raise("first");
    Raise("second");
    Play(kFrame);
    EXPECT_EQ(OnScreen(), "first");
    const double firstShown = WaitUntil([] { return OnScreen() == "second"; }, 10.0);
    // One frame was played before the measuring began and time moves in whole frames, so the
    // measured time may fall slightly short of the full one.
    EXPECT_GE(firstShown, HUDManager::textToastSeconds - 2 * kFrame);
    EXPECT_LE(firstShown, HUDManager::textToastSeconds + 0.1);
    const double secondShown = WaitUntil([] { return !hud().toastIsOn; }, 10.0);
    EXPECT_GE(secondShown, HUDManager::textToastSeconds - 2 * kFrame);
    EXPECT_TRUE(hud().toastEventConveyorList.empty());
}

TEST_F(ToastQueue, ErrorToastStaysUntilClosedAndTheQueueWaitsBehindIt) {
    Raise("no connection", true);
    Raise("after it");
    Play(20.0);
    EXPECT_EQ(OnScreen(), "no connection");
    // Both are counted: the error toast still on screen and the one waiting behind it.
    EXPECT_EQ(hud().toastEventConveyorList.size(), 2u);
    hud().ToastOnScreen()->ButtonClose();
    const double waited = WaitUntil([] { return OnScreen() == "after it"; }, 2.0);
    EXPECT_LE(waited, 0.1);
}

TEST_F(ToastQueue, ClosingStartsOnceAndTheNextToastComesTheFrameAfter) {
    Raise("closing");
    Raise("next");
    Play(0.5); // past the opening animation
    // The reference is used only until the next frame is played, since that frame takes the toast
    // off the screen.
    ToastEvent& toast = *hud().ToastOnScreen();
    toast.ButtonClose();
    // Kept for comparison: a second close that started the closing over would change the progress.
    const float closingLeft = toast.phaseProgress();
    toast.CloseToastEvent(); // a second close changes nothing
    EXPECT_EQ(toast.phaseProgress(), closingLeft);
    EXPECT_TRUE(toast.toastClosing);
    // Removing and showing take separate frames: this one clears the screen, the next one brings
    // up the waiting toast.
    Play(kFrame);
    EXPECT_FALSE(hud().toastIsOn);
    Play(kFrame);
    EXPECT_EQ(OnScreen(), "next");
}

TEST_F(ToastQueue, ChallengeClosesTheToastAtOnceAndKeepsNewOnesForAfterIt) {
    Raise("before");
    Play(kFrame);
    ASSERT_EQ(OnScreen(), "before");
    MainController::state().gameMode = MainController::GameMode::challenge;
    Play(kFrame);
    EXPECT_FALSE(hud().toastIsOn);
    Raise("during");
    Play(10.0);
    EXPECT_FALSE(hud().toastIsOn);
    MainController::state().gameMode = MainController::GameMode::normal;
    Play(2 * kFrame);
    // The toast raised during the challenge was kept, while "before" was closed for good and does
    // not come back ahead of it.
    EXPECT_EQ(OnScreen(), "during");
}

TEST_F(ToastQueue, AnUnlockedSkinOrDyeIsToldByNameAndPicture) {
    Skin skin;
    skin.index = 1;
    skin.selectPose = "ninja/pose/1";
    Dye dye;
    dye.index = 2;
    dye.colorA = Color{0.2f, 0.6f, 0.9f, 1};
    HUDEvents::instance()->ToastCustomizationUnlock(&skin, nullptr);
    HUDEvents::instance()->ToastCustomizationUnlock(nullptr, &dye);
    Play(kFrame);
    ASSERT_NE(hud().ToastOnScreen(), nullptr);
    // OnScreen gives an empty text when nothing is shown, so an empty name would make the next
    // comparison meaningless.
    ASSERT_FALSE(skin.GetName().empty());
    EXPECT_EQ(OnScreen(), skin.GetName());
    EXPECT_EQ(hud().ToastOnScreen()->customizationImage, skin.selectPose);
    // White leaves the skin's picture in its own colours; the dye's toast is tinted with the dye's
    // first colour instead.
    EXPECT_EQ(hud().ToastOnScreen()->customizationImageColor, Color::white());

    WaitUntil([] { return hud().ToastOnScreen() != nullptr && hud().ToastOnScreen()->dye != nullptr; }, 10.0);
    ASSERT_NE(hud().ToastOnScreen(), nullptr);
    ASSERT_FALSE(dye.GetName().empty());
    EXPECT_EQ(OnScreen(), dye.GetName());
    EXPECT_EQ(hud().ToastOnScreen()->customizationImageColor, dye.colorA);
}

TEST_F(ToastQueue, DoubleIncomeButtonShowsOnlyForMoreThanTwiceTheRawIncome) {
    PlayerData& record = *Data::data();
    record.gpsRaw = 50;
    // With a raw income of 50 the border is 100: exactly 100 keeps the button hidden and 101 shows
    // it. The last case leaves 101 banked, which the text and payout checks below rely on.
    const struct {
        double banked;
        bool shown;
    } cases[] = {{0, false}, {100, false}, {101, true}};
    for (const auto& example : cases) {
        record.awayIncomeBanked = example.banked;
        hud().DoubleIncomeAvailableCheck();
        EXPECT_EQ(hud().doubleIncomeButton->activeSelf(), example.shown) << example.banked;
    }
    // No advertisement service on the desktop: the button says what it is, with no advertisement mark.
    EXPECT_EQ(hud().doubleIncomeText.rfind("Bank +", 0), 0u) << hud().doubleIncomeText;
    HUDHooks::state().requestDoubleIncomeAdvertisement = [] {};
    hud().DoubleIncomeAvailableCheck();
    EXPECT_EQ(hud().doubleIncomeText.rfind("<sprite=7> +", 0), 0u)
        << "where one plays: " << hud().doubleIncomeText;
    // With the hook empty again the button pays out directly, and the static hook does not reach
    // later tests.
    HUDHooks::state().requestDoubleIncomeAdvertisement = nullptr;
    hud().DoubleIncomeAvailableCheck();
    const double gold = record.GoldNow();
    hud().ButtonDoubleIdleIncome(); // no advertisement service on the desktop: the bank opens at once
    EXPECT_FALSE(hud().doubleIncomeButton->activeSelf());
    EXPECT_GT(record.GoldNow(), gold);
}

TEST_F(ToastQueue, GoldTextsFollowTheRecordEveryFrame) {
    Data::data()->GoldIncrease(1234567);
    Play(kFrame);
    // The expected text is made from the gold held after the frame, not from the amount added, so
    // gold from elsewhere does not disturb the comparison.
    EXPECT_NE(hud().moneyText.find(NumberFormatting::ReturnNumberFormatted(Data::data()->GoldNow())),
              std::string::npos)
        << hud().moneyText;
    EXPECT_NE(hud().moneyPerSecondText.find("<sprite=10>"), std::string::npos) << hud().moneyPerSecondText;
}

} // namespace
} // namespace vellomir
