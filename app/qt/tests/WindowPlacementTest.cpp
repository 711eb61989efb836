/*
 * Checks where a window opens: at its remembered place, or at a fitting first place when it has
 * none. The first three tests feed plain rectangles to free functions, so they need no real
 * monitors. The last one takes a real window through remembering and restoring, with a settings
 * file as the only link between the old window and the new one.
 */
#include "launch/WindowPlacement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(WindowPlacement, AWindowGoesBackOnlyWhereThePlayerCanStillGrabIt) {
    const QRect laptop(0, 0, 1920, 1080);
    const QRect monitor(1920, 0, 2560, 1440);
    const struct {
        const char* why;
        QRect saved;
        QList<QRect> screens;
        // No value means that the remembered place is not to be used.
        std::optional<QRect> placed;
    } cases[] = {
        {"as it was", {100, 80, 1280, 720}, {laptop}, QRect(100, 80, 1280, 720)},
        {"on the second screen", {2000, 100, 1600, 900}, {laptop, monitor}, QRect(2000, 100, 1600, 900)},
        {"the monitor it was on is gone", {2000, 100, 1600, 900}, {laptop}, std::nullopt},
        {"its title bar above the screen", {100, -200, 800, 600}, {laptop}, std::nullopt},
        {"bigger than the screen left: shrunk and moved onto it",
         {1500, 0, 2560, 1440},
         {laptop, monitor},
         QRect(1920, 0, 2560, 1440)},
        {"bigger than the only screen", {10, 10, 2560, 1440}, {laptop}, QRect(0, 0, 1920, 1080)},
        {"only its corner shows", {1900, 1060, 800, 600}, {laptop}, std::nullopt},
        {"nothing remembered", {}, {laptop}, std::nullopt},
    };
    for (const auto& window : cases) {
        EXPECT_EQ(PlaceOnScreens(window.saved, window.screens), window.placed) << window.why;
    }
}

TEST(WindowPlacement, AFirstWindowTooBigForItsScreenShrinksOntoItInItsShape) {
    const struct {
        const char* why;
        QRect window;
        QRect screen;
        // Only the size is compared, and only for a window that did not fit; its place is checked
        // through the screen's centre.
        QRect placed;
    } cases[] = {
        {"it fits: the window manager's place stays",
         {100, 50, 1280, 720},
         {0, 0, 1920, 1080},
         {100, 50, 1280, 720}},
        {"a 1920 × 1080 screen at scale 2", {0, 0, 1280, 720}, {0, 0, 960, 540}, {48, 27, 864, 486}},
        {"taller than a narrow screen", {0, 0, 1280, 720}, {0, 0, 1000, 400}, {180, 20, 640, 360}},
        {"fits but placed off the screen's edge", {900, 0, 400, 300}, {0, 0, 1000, 800}, {0, 0, 400, 300}},
        {"on the second screen", {0, 0, 1280, 720}, {1920, 0, 960, 540}, {1968, 27, 864, 486}},
    };
    for (const auto& window : cases) {
        const QRect placed = FirstPlacement(window.window, window.screen);
        EXPECT_TRUE(window.screen.contains(placed)) << window.why;
        // Fitting means lying wholly inside, not just being small enough: 400 pixels from x = 900
        // run past a screen 1000 wide.
        if (window.screen.contains(window.window)) {
            EXPECT_EQ(placed, window.window) << window.why;
        } else {
            EXPECT_EQ(placed.size(), window.placed.size()) << window.why;
            EXPECT_EQ(placed.center(), window.screen.center()) << window.why;
        }
    }
}

// The key must not depend on the order of the list, yet must change when a screen is missing or
// has another size.
TEST(WindowPlacement, TheScreenLayoutNamesEveryScreenWhateverOrderTheyComeIn) {
    const QRect laptop(0, 0, 1920, 1080);
    const QRect monitor(1920, 0, 2560, 1440);
    EXPECT_EQ(ScreenLayoutKey({laptop, monitor}), ScreenLayoutKey({monitor, laptop}));
    EXPECT_NE(ScreenLayoutKey({laptop, monitor}), ScreenLayoutKey({laptop}));
    EXPECT_NE(ScreenLayoutKey({laptop}), ScreenLayoutKey({QRect(0, 0, 1366, 768)}));
}

TEST(WindowPlacement, ANewWindowOpensWhereTheLastOneClosed) {
    QTemporaryDir folder;
    // A file in the temporary folder keeps the test away from the player's own settings.
    QSettings settings(folder.filePath("window.ini"), QSettings::IniFormat);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect moved(screen.x() + 40, screen.y() + 30, screen.width() / 2, screen.height() / 2);
    {
        QWindow window;
        window.setGeometry(screen.x(), screen.y(), 300, 200);
        WindowPlacement placement(window, settings);
        window.show();
        window.setGeometry(moved);
        QCoreApplication::processEvents(); // the window system reports the move
        window.setWindowStates(Qt::WindowMaximized);
        QCoreApplication::processEvents();
        // The window is maximised by now, yet the geometry expected back is the one from before
        // that.
        placement.Remember();
    }
    QWindow window;
    WindowPlacement placement(window, settings);
    // This window is never shown or moved by the test, so its geometry and state below come from
    // the restored settings.
    placement.Restore();
    EXPECT_EQ(window.geometry(), moved) << "the size and place it had before it was maximised";
    EXPECT_TRUE(window.windowStates() & Qt::WindowMaximized);
}

} // namespace
} // namespace vellomir
