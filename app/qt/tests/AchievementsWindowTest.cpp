/*
 * Follows an earned achievement from its toast to its details: the run is set up through the
 * shared data, the toast is clicked, and the popout, the page and the categories are then walked
 * by clicks. One test carries the state throughout, so each click relies on the view that the step
 * before left open. Expectations read both the view object and the texts of named items.
 */
#include "HudWindow.h"
#include "achievements/AchievementManager.h"
#include "core/Data.h"
#include "progression/Upgrade.h"
#include "session/MainController.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

class AchievementsWindow : public HudWindow {
protected:
    AchievementsView& view() { return *qobject_cast<AchievementsView*>(hud->achievements()); }
    QString Text(const QString& name) { return Item(name)->property("text").toString(); }
};

TEST_F(AchievementsWindow, AnEarnedAchievementsToastOpensItInTheTabWithItsPopout) {
    // The trophy wall researched, and the first farm bought with the first thousand gold.
    Data::data()->upgrades[2][0] = 1;
    // The refresh follows the write to the data, so that the unlocked state checked next reflects
    // it.
    MainController::instance()->RefreshRun();
    ASSERT_TRUE(Upgrade::state().upgrade.achievementsUnlocked);
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    Click(QStringLiteral("menuButton"));
    // The menu is closed before the toast is awaited, so the later check that it is open shows
    // that the toast's click did it.
    ASSERT_TRUE(WaitFor([this] { return !hud->menuOpen(); }));

    // Within the next check the first ones are earned and toasted one after another.
    ASSERT_TRUE(WaitFor([this] { return hud->toastShown() && !hud->toastAchievementIcon().isEmpty(); }));
    EXPECT_TRUE(Data::data()->achievements[0][0]) << "a hundred gold earned";
    EXPECT_TRUE(Data::data()->achievements[25][0]) << "the first farm";
    EXPECT_GE(AchievementManager::state().achievementsDone, 3);
    Play(0.5);
    Photograph(QStringLiteral("achievement-toast-landscape.png"));
    // Kept before the click: toasts follow one another, and the text may have moved on by the time
    // the popout's title is compared.
    const QString toastTitle = hud->toastText();

    Click(QStringLiteral("toastOpenAchievement"));
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen() && hud->activeTab() == 3 && view().popoutOpen(); }));
    Play(0.3);
    EXPECT_TRUE(Item(QStringLiteral("achievementPopout"))->isVisible());
    EXPECT_EQ(Text(QStringLiteral("achievementPopoutTitle")), toastTitle);
    EXPECT_FALSE(Text(QStringLiteral("achievementPopoutDate")).isEmpty());
    EXPECT_TRUE(view().pageOpen());
    Photograph(QStringLiteral("achievement-popout-landscape.png"));

    // An unearned one keeps its name and shows how far it has come.
    Click(QStringLiteral("achievementPopoutClose"));
    Play(0.2);
    EXPECT_FALSE(view().popoutOpen());
    Photograph(QStringLiteral("achievement-page-landscape.png"));
    Click(QStringLiteral("achievementBack"));
    Play(0.2);
    ASSERT_FALSE(view().pageOpen());
    // With three done the text must begin with "3 / "; the total after it is left open.
    EXPECT_TRUE(view().completionText().startsWith(
        QString::number(AchievementManager::state().achievementsDone) + " / "));
    Photograph(QStringLiteral("achievement-categories-landscape.png"));
    Click(QStringLiteral("achievementCategory1"));
    Play(0.2);
    Click(QStringLiteral("achievement0_3"));
    Play(0.3);
    ASSERT_TRUE(view().popoutOpen());
    EXPECT_EQ(Text(QStringLiteral("achievementPopoutTitle")), QStringLiteral("???"));
    EXPECT_TRUE(view().popoutDescription().contains(QStringLiteral("(")))
        << view().popoutDescription().toStdString();
    // No date is shown, unlike in the popout of the earned achievement above.
    EXPECT_TRUE(Text(QStringLiteral("achievementPopoutDate")).isEmpty());

    // The window turns with the popout still open, so the portrait picture shows the same
    // achievement laid out anew.
    Turn(QSize(720, 1280));
    Play(0.3);
    Photograph(QStringLiteral("achievement-popout-portrait.png"));
    Click(QStringLiteral("achievementPopoutClose"));
    Click(QStringLiteral("achievementBack"));
    Play(0.3);
    Photograph(QStringLiteral("achievement-categories-portrait.png"));

    // The hidden spot finds the hidden achievement, earned as it is shown.
    Click(QStringLiteral("achievementSecret"));
    Play(0.3);
    EXPECT_TRUE(Data::data()->hiddenAchievementFound);
    EXPECT_TRUE(view().popoutEarned());
}

} // namespace
} // namespace vellomir
