#include "WindowProcess.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>

namespace vellomir {
namespace {

using testing::SavedRecord;
using testing::WindowProcess;

constexpr const char* kPlaying = "Scripted play: playing";
// Scripted play begins the play clock up to a second before it says so.
constexpr double kPlayBeforeTheLine = 1.0;
// A save falls on a frame, and a frame in the background comes every 0.2 s.
constexpr double kFrameMargin = 0.5;

double StoredPlayTime(const QString& folder) {
    return SavedRecord(folder).value("timeActivePlay").toDouble(0.0);
}

class WindowQuitSignal : public ::testing::TestWithParam<int> {};

// A logout, a closed terminal or Ctrl+C closes the window the way its close button does: saved, exit 0.
TEST_P(WindowQuitSignal, SavesTheSessionAndExitsZero) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WindowProcess window;
    window.Start(folder.path());
    ASSERT_TRUE(window.WaitFor(kPlaying, 120'000)) << window.output().toStdString();
    QThread::msleep(2'000);
    ASSERT_EQ(::kill(static_cast<pid_t>(window.process().processId()), GetParam()), 0);
    ASSERT_TRUE(window.Finish(60'000)) << "the window did not end";

    EXPECT_EQ(window.process().exitStatus(), QProcess::NormalExit) << window.output().toStdString();
    EXPECT_EQ(window.process().exitCode(), 0) << window.output().toStdString();
    // Far from the first save of play: only the save on the way out holds these seconds.
    EXPECT_GE(StoredPlayTime(folder.path()), 1.5);
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowQuitSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// An X server of the test's own (Xvfb), on the display it picked itself.
class OwnXServer {
public:
    OwnXServer() {
        server_.start(QStringLiteral("Xvfb"),
                      {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted(10'000)) {
            return;
        }
        QDeadlineTimer deadline(20'000);
        while (!server_.canReadLine() && !deadline.hasExpired() && server_.state() == QProcess::Running) {
            server_.waitForReadyRead(200);
        }
        const QString number = QString::fromUtf8(server_.readLine()).trimmed();
        if (!number.isEmpty()) {
            display_ = QLatin1Char(':') + number;
        }
    }
    ~OwnXServer() {
        server_.terminate();
        server_.waitForFinished(10'000);
    }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;
    /// ":N", or empty when no X server could be started.
    const QString& display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

// `xdotool` on that display: its output, or nothing when it failed.
std::optional<QString> XDoTool(const QString& display, const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10'000) || tool.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Another program destroys the game's window outright (no close request, no close event): the game still
// saves and quits, rather than run on with no window and its save folder locked.
TEST(WindowDestroyedFromOutside, SavesAndQuits) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps --bench) to destroy a real X window";
    }
    const OwnXServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WindowProcess window;
    window.Set("QT_QPA_PLATFORM", "xcb");
    window.Set("DISPLAY", server.display());
    window.Start(folder.path());
    ASSERT_TRUE(window.WaitFor(kPlaying, 120'000)) << window.output().toStdString();
    QThread::msleep(2'000);
    const std::optional<QString> shown =
        XDoTool(server.display(), {"search", "--onlyvisible", "--name", "^Vellomir$"});
    ASSERT_TRUE(shown && !shown->isEmpty()) << "the window is not on the X server";
    ASSERT_TRUE(XDoTool(server.display(), {"windowclose", shown->split('\n').first()}));
    ASSERT_TRUE(window.Finish(60'000)) << "the window's process runs on without its window";

    EXPECT_EQ(window.process().exitStatus(), QProcess::NormalExit) << window.output().toStdString();
    EXPECT_EQ(window.process().exitCode(), 0) << window.output().toStdString();
    EXPECT_TRUE(window.output().contains("Another program destroyed the window"))
        << window.output().toStdString();
    EXPECT_GE(StoredPlayTime(folder.path()), 1.5) << "the save on the way out holds the play";
}

// Every file of the folder with its bytes.
std::map<QString, QByteArray> FolderContent(const QString& folder) {
    std::map<QString, QByteArray> content;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) {
            content[file.fileName()] = file.readAll();
        }
    }
    return content;
}

TEST(WindowSecondCopy, IsRefusedWithAMessageAndWritesNothing) {
    QTemporaryDir folder;
    QTemporaryDir shots;
    ASSERT_TRUE(folder.isValid() && shots.isValid());
    // A first window plays and saves; it stays open while a second one is started on its folder.
    WindowProcess first;
    first.Start(folder.path(), {"--save-every", "1"});
    ASSERT_TRUE(first.WaitFor(kPlaying, 120'000)) << first.output().toStdString();
    QThread::msleep(1'500);
    ::kill(static_cast<pid_t>(first.process().processId()), SIGSTOP); // holds still, and holds its lock
    const auto before = FolderContent(folder.path());

    QProcess headless;
    headless.start(QStringLiteral(VELLOMIR_HEADLESS_BINARY), {"--data-dir", folder.path(), "--seconds", "5"});
    ASSERT_TRUE(headless.waitForFinished(60'000));
    EXPECT_EQ(headless.exitCode(), 3);
    EXPECT_TRUE(headless.readAllStandardError().contains("Vellomir is already running with the save folder"));

    WindowProcess second;
    second.Start(folder.path(), {"--screenshot-dir", shots.path()});
    ASSERT_TRUE(second.Finish(120'000)) << "the second window did not close";
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 3) << second.output().toStdString();
    EXPECT_TRUE(second.output().contains("Vellomir is already running with this save."))
        << second.output().toStdString();
    EXPECT_FALSE(second.output().contains("qrc:/")) << "a QML warning: " << second.output().toStdString();
    const QImage message(QDir(shots.path()).filePath("already-running.png"));
    EXPECT_FALSE(message.isNull()) << "the message was not shown";
    EXPECT_EQ(FolderContent(folder.path()), before) << "a refused copy wrote into the save folder";

    // Started by a player, the refusal waits to be read; a logout or Ctrl+C closes it all the same.
    WindowProcess waiting;
    waiting.StartAsPlayer(folder.path());
    ASSERT_TRUE(waiting.WaitFor("Vellomir is already running with this save.", 60'000))
        << waiting.output().toStdString();
    ::kill(static_cast<pid_t>(waiting.process().processId()), SIGTERM);
    ASSERT_TRUE(waiting.Finish(30'000)) << "the refusal did not close on SIGTERM";
    EXPECT_EQ(waiting.process().exitCode(), 3) << waiting.output().toStdString();
    EXPECT_EQ(FolderContent(folder.path()), before) << "a refused copy wrote into the save folder";

    ::kill(static_cast<pid_t>(first.process().processId()), SIGCONT);
    ::kill(static_cast<pid_t>(first.process().processId()), SIGTERM);
    ASSERT_TRUE(first.Finish(60'000));
    EXPECT_EQ(first.process().exitCode(), 0) << "the first window saves and ends as always";
}

// SIGKILL at random moments of play, twenty times: every start goes on from a save at most one save
// interval behind the moment of the kill. The short storm saves every 2 s so that it fits in the test
// run; `make storm` plays the game's own 30 s interval.
TEST(WindowKillStorm, PlayTimeNeverGoesBackMoreThanOneSaveInterval) {
    const bool gameInterval = qEnvironmentVariableIsSet("VELLOMIR_LONG_STORM");
    const double interval = gameInterval ? 30.0 : 2.0;
    const QStringList saveEvery =
        gameInterval ? QStringList{} : QStringList{"--save-every", QString::number(interval)};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::mt19937 random(20);
    std::uniform_real_distribution<double> playSeconds(0.3, interval * 2.2);
    double stored = 0;
    double longestLoss = 0;
    double played = 0;
    for (int kill = 0; kill < 20; ++kill) {
        WindowProcess window;
        window.Start(folder.path(), saveEvery);
        ASSERT_TRUE(window.WaitFor(kPlaying, 120'000)) << "kill " << kill << window.output().toStdString();
        QElapsedTimer playing;
        playing.start();
        QThread::msleep(static_cast<unsigned long>(playSeconds(random) * 1000));
        const double atMost = stored + static_cast<double>(playing.nsecsElapsed()) / 1e9 + kPlayBeforeTheLine;
        ASSERT_EQ(::kill(static_cast<pid_t>(window.process().processId()), SIGKILL), 0);
        ASSERT_TRUE(window.Finish(30'000));
        ASSERT_EQ(window.process().exitStatus(), QProcess::CrashExit) << "kill " << kill;
        played += atMost - stored;

        const double next = StoredPlayTime(folder.path());
        EXPECT_GE(next, stored) << "kill " << kill << ": the save went back";
        EXPECT_LE(atMost - next, interval + kPlayBeforeTheLine + kFrameMargin) << "kill " << kill;
        longestLoss = std::max(longestLoss, atMost - next);
        stored = next;
    }
    std::printf("[ storm    ] %.1f s played, %.1f s kept, at most %.1f s lost at one kill\n", played, stored,
                longestLoss);
    EXPECT_GT(stored, 0.0) << "no save was made during play";
}

} // namespace
} // namespace vellomir
