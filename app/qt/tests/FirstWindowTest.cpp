/*
 * Starts the real game on a simulated screen and reads from its output where it placed its first
 * window. The screen is described in a file for Qt's offscreen platform, so the test needs no
 * display. The game reports window and screen in one line, which is cut in two and parsed into
 * rectangles to compare.
 */
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

QRect ParseRect(const QString& text) {
    // The text gives the size first and the position after it, while QRect wants the position
    // first: 960x540+0+-5 becomes QRect(0, -5, 960, 540). Text that does not match gives an empty
    // rectangle, which fails the check of the screen's size.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(R"((\d+)x(\d+)\+(-?\d+)\+(-?\d+))")).match(text);
    if (!match.hasMatch()) {
        return {};
    }
    return {match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
            match.captured(2).toInt()};
}

// A 1920 × 1080 screen at twice the scale leaves a 960 × 540 screen to the game: its first window, made
// for 1280 × 720, must shrink onto it, its pause and menu buttons with it.
TEST(FirstWindow, OpensInsideItsScreenAtTwiceTheScale) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    {
        // The inner block closes the file, so its text is on disk before the game reads it.
        QFile file(screens);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1920, "height": 1080,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
    environment.insert("QT_SCALE_FACTOR", "2");
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(QStringLiteral(VELLOMIR_WINDOW_BINARY), {"--data-dir", folder.filePath(QStringLiteral("data")),
                                                        "--assets-dir", VELLOMIR_WINDOW_ASSETS_DIR});
    ASSERT_TRUE(game.waitForStarted(10'000));
    QString output;
    QDeadlineTimer deadline(60'000);
    // Stops at the report, after a minute, or when the game ends early; the short waits let all
    // three be looked at again.
    while (!output.contains(QStringLiteral("Window at")) && !deadline.hasExpired() &&
           game.state() == QProcess::Running) {
        game.waitForReadyRead(200);
        output += QString::fromUtf8(game.readAll());
    }
    // Running into this time limit is the normal case, so the result is not checked.
    game.waitForFinished(3'000); // the game scene starts before the window is closed
    game.terminate();
    ASSERT_TRUE(game.waitForFinished(30'000));
    output += QString::fromUtf8(game.readAll());
    const qsizetype line = output.indexOf(QStringLiteral("Window at"));
    ASSERT_GE(line, 0) << output.toStdString();
    const QString report = output.mid(line, output.indexOf(u'\n', line) - line);
    const QRect window = ParseRect(report.section(QStringLiteral(" on a screen of "), 0, 0));
    const QRect screen = ParseRect(report.section(QStringLiteral(" on a screen of "), 1));
    ASSERT_EQ(screen.size(), QSize(960, 540)) << report.toStdString();
    EXPECT_TRUE(screen.contains(window)) << report.toStdString();
    EXPECT_NEAR(static_cast<double>(window.width()) / window.height(), 1280.0 / 720.0, 0.01)
        << report.toStdString();
}

} // namespace
} // namespace vellomir
