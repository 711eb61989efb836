/*
 * Starts the game's window as a child process, lets it play a scripted first game, and then judges
 * the run by what it left on disk. The exit status is checked first, since pictures and a save
 * mean little after a crash. Next come the three pictures, by existence, size and content, and
 * last the save record, which shows that the scripted clicks had an effect. The save folder is
 * temporary, so each run begins without a record.
 */
#include "FrameContent.h"
#include "WindowProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(WindowSmoke, AFirstStartChoosesANinjaPlaysTwentySecondsAndShowsTheStageInLandscapeAndPortrait) {
    QTemporaryDir dataFolder;
    ASSERT_TRUE(dataFolder.isValid());
    const QString screenshots = QStringLiteral(VELLOMIR_SCREENSHOT_DIR);
    const struct {
        const char* file;
        QSize size;
    } expected[] = {{"first-choice.png", {1280, 720}},
                    {"stage-landscape.png", {1280, 720}},
                    {"stage-portrait.png", {720, 1280}}};
    for (const auto& shot : expected) {
        QFile::remove(QDir(screenshots).filePath(shot.file)); // an old picture must not pass for a new one
    }

    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(environment);
    // The child's messages go straight to the test's own output, so a failed run can be read in
    // the log.
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(VELLOMIR_WINDOW_BINARY),
               {"--data-dir", dataFolder.path(), "--assets-dir", VELLOMIR_WINDOW_ASSETS_DIR, "--play-seconds",
                "20", "--frame-time", "0.02", "--screenshot-dir", screenshots});
    ASSERT_TRUE(game.waitForStarted(10'000)) << "the game did not start";
    // A failed ASSERT leaves the test here, and the QProcess destructor then kills a child that
    // still runs.
    ASSERT_TRUE(game.waitForFinished(240'000)) << "scripted play did not finish";
    ASSERT_EQ(game.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(game.exitCode(), 0);

    for (const auto& shot : expected) {
        const QImage image(QDir(screenshots).filePath(shot.file));
        ASSERT_FALSE(image.isNull()) << shot.file << " was not saved";
        EXPECT_EQ(image.size(), shot.size) << shot.file;
        EXPECT_FALSE(testing::LooksEmpty(image)) << shot.file << " shows next to nothing";
    }
    // The clicks on the choice reached the game through the window, and closing the window saved.
    const QJsonObject record = testing::SavedRecord(dataFolder.path());
    EXPECT_EQ(record.value("skinFirstChoiceDoneNew").toBool(), true);
    // Indices count from 0, and the default of -1 makes a missing key fail instead of passing for
    // a real choice.
    EXPECT_EQ(record.value("skinActiveNow").toInt(-1), 1) << "the second ninja was clicked";
    EXPECT_EQ(record.value("dyeActive").toInt(-1), 2) << "the third cloth was clicked";
    EXPECT_GT(record.value("timeActivePlay").toDouble(), 19.0);
}

} // namespace
} // namespace vellomir
