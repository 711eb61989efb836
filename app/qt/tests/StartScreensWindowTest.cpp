/*
 * Walks through the start screens in a real HUD window: the terms on the first run, then a
 * seasonal announcement on each of two later runs. Every run is started, its screen is accepted,
 * and the HUD must then become ready. What one run leaves behind and the date on the test clock
 * decide which screen the next one shows, so the order of the steps matters.
 */
#include "HudWindow.h"
#include "core/DataLocal.h"
#include "session/StartupManager.h"

#include <QFont>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

class StartScreensWindow : public HudWindow {
protected:
    void SetUp() override {
        // The flag has to be set first, so that the base set-up already runs with it.
        startScreens = true;
        HudWindow::SetUp();
    }
    StartScreensView& screens() { return hud->startScreensView(); }
    // Waits for the named screen, photographs it at three window sizes and accepts it with a
    // click. A failed ASSERT here leaves only this helper, not the test that called it.
    void AcceptShown(const QString& screen, const QString& photo) {
        ASSERT_TRUE(WaitFor([&] { return screens().screen() == screen; }))
            << screens().screen().toStdString();
        Play(0.2);
        EXPECT_FALSE(screens().title().isEmpty());
        EXPECT_FALSE(screens().text().isEmpty());
        Photograph(photo + QStringLiteral("-landscape.png"));
        window->resize(720, 1280);
        Play(0.3);
        Photograph(photo + QStringLiteral("-portrait.png"));
        // The smallest window still reads every word, and the button holds its label.
        window->resize(320, 320);
        Play(0.3);
        QQuickItem* accept = Item(QStringLiteral("startScreenAccept"));
        QQuickItem* label = Item(QStringLiteral("startScreenAcceptText"));
        ASSERT_NE(label, nullptr);
        for (QQuickItem* text :
             {Item(QStringLiteral("startScreenTitle")), Item(QStringLiteral("startScreenText")), label}) {
            EXPECT_GE(text->property("font").value<QFont>().pixelSize(), 12)
                << screen.toStdString() << ": " << text->property("text").toString().toStdString();
        }
        // The implicit size is the room the label asks for by itself, so a button smaller than
        // that would cut or squeeze its words.
        EXPECT_GE(accept->height(), label->property("implicitHeight").toReal()) << screen.toStdString();
        EXPECT_GE(accept->width(), label->property("implicitWidth").toReal()) << screen.toStdString();
        Photograph(photo + QStringLiteral("-320x320.png"));
        // The click is made at the landscape size again, not in the smallest window.
        window->resize(1280, 720);
        Play(0.2);
        Click(QStringLiteral("startScreenAccept"));
    }
};

TEST_F(StartScreensWindow, TheTermsComeFirstThenTheGameAndTheWinterAnnouncementOnceAFireflyWasCaught) {
    AcceptShown(QStringLiteral("terms"), QStringLiteral("start-terms"));
    ASSERT_TRUE(WaitFor([this] { return hud->ready(); }));
    EXPECT_TRUE(DataLocal::dataLocal().tosAccepted);
    if (!hud->playing()) {
        StartupButtonSelectCharacter(0, 0);
    }
    // Set while the first run is still up, so that the count is there for the next start, which is
    // expected to announce the winter event.
    Data::data()->fireflyDestroyedLifetime = 3;
    Stop();

    Start(); // 22 December: the winter solstice runs
    AcceptShown(QStringLiteral("winterSolstice"), QStringLiteral("start-winter"));
    EXPECT_TRUE(screens().text().contains(QStringLiteral("From 20 to 30 December")))
        << screens().text().toStdString();
    ASSERT_TRUE(WaitFor([this] { return hud->ready(); }));
    EXPECT_TRUE(Data::data()->winterSolsticeAnnouncmentSeen);
    Stop();

    // The clock moves between two runs, so the new date already holds when the next one starts; 8
    // April lies inside the 4 to 10 April shown on the screen.
    clock.Set(DateTime::FromCivil(2027, 4, 8, 12));
    Start();
    AcceptShown(QStringLiteral("springFestival"), QStringLiteral("start-spring"));
    EXPECT_TRUE(screens().text().contains(QStringLiteral("From 4 to 10 April"))) << "the real last day";
    ASSERT_TRUE(WaitFor([this] { return hud->ready(); }));
}

} // namespace
} // namespace vellomir
