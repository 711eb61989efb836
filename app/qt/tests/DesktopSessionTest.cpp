/*
 * Checks how the game behaves where no window can be opened. MissingDesktop is called directly
 * with a made-up environment, and returns an empty line when the platform has the display it
 * needs. The other tests start the real game binary as a child process and judge it by its exit
 * code and by what it prints, so they also cover the order of its start: help and version come
 * before the need for a display.
 */
#include "launch/DesktopSession.h"

#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

// An empty string stands for a variable that is not set. With no platform named, either display
// will do; a named one needs its own, so xcb with only a Wayland display is refused. Text after a
// colon, as in xcb:nograb, does not change the platform, and in a list such as wayland;xcb one
// usable entry is enough.
TEST(DesktopSession, TheWindowNeedsTheDisplayOfThePlatformQtWillUse) {
    const struct {
        const char* platform;
        const char* display;
        const char* waylandDisplay;
        bool missing;
    } cases[] = {
        {"", "", "", true},
        {"", ":0", "", false},
        {"", "", "wayland-0", false},
        {"xcb", "", "wayland-0", true},
        {"xcb:nograb", ":1", "", false},
        {"wayland", ":0", "", true},
        {"wayland-egl", "", "wayland-1", false},
        {"wayland;xcb", ":0", "", false},
        {"offscreen", "", "", false},
        {"minimal", "", "", false},
    };
    for (const auto& session : cases) {
        const QMap<QString, QString> environment{{"QT_QPA_PLATFORM", session.platform},
                                                 {"DISPLAY", session.display},
                                                 {"WAYLAND_DISPLAY", session.waylandDisplay}};
        const QString line =
            MissingDesktop([&](const char* name) { return environment.value(QString::fromUtf8(name)); });
        EXPECT_EQ(!line.isEmpty(), session.missing)
            << "QT_QPA_PLATFORM=" << session.platform << " DISPLAY=" << session.display
            << " WAYLAND_DISPLAY=" << session.waylandDisplay;
        if (session.missing) {
            EXPECT_TRUE(line.contains("QT_QPA_PLATFORM=offscreen")) << "it says how to play without a window";
        }
    }
}

// The -1 stays when a run gave no result, so a game that hung or crashed cannot pass for one that
// exited with 0.
struct Finished {
    int exitCode = -1;
    QString output;
    QString errors;
};

// The game as started from a terminal with no desktop: no display variables at all.
Finished RunWithoutDesktop(const QStringList& arguments, const QString& platform = {}) {
    // The rest of the environment is kept for the child, but these three variables go, because the
    // test run may itself have a display or be set to offscreen.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        environment.insert("QT_QPA_PLATFORM", platform);
    }
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(VELLOMIR_WINDOW_BINARY), arguments);
    // A run that takes over 30 seconds or crashes gives the default Finished; QProcess kills a
    // child that is still running when it is destroyed.
    if (!game.waitForFinished(30'000) || game.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {game.exitCode(), QString::fromLocal8Bit(game.readAllStandardOutput()),
            QString::fromLocal8Bit(game.readAllStandardError())};
}

TEST(DesktopSession, WithoutADesktopTheGameSaysSoInOneLineAndExitsWithItsCode) {
    const Finished run = RunWithoutDesktop({});
    EXPECT_EQ(run.exitCode, kExitNoDesktop);
    // Exactly one line break also rules out messages of Qt's own around the game's line.
    EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("no desktop session")) << run.errors.toStdString();
}

TEST(DesktopSession, ADisplayThatCannotBeReachedEndsInTheSameLineNotACoreDump) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables are filled in, so looking for empty ones finds nothing wrong; the trouble
    // shows only on connecting. Qt aborts the program when it cannot load a platform, which would
    // arrive here as a crash exit instead of kExitNoDesktop.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", ":254"); // no X server listens there
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(VELLOMIR_WINDOW_BINARY), QStringList{});
    ASSERT_TRUE(game.waitForFinished(30'000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the game crashed";
    EXPECT_EQ(game.exitCode(), kExitNoDesktop);
    const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains("DISPLAY=:254")) << errors.toStdString();
}

TEST(DesktopSession, HelpAndVersionNeedNoDisplay) {
    const Finished version = RunWithoutDesktop({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, QStringLiteral("Vellomir " VELLOMIR_VERSION "\n"));
    const Finished help = RunWithoutDesktop({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.startsWith("Usage: vellomir [options]")) << help.output.toStdString();
    EXPECT_TRUE(help.output.contains("--verbose")) << help.output.toStdString();
}

} // namespace
} // namespace vellomir
