#include "Fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

/// The share of the picture taken by its most common colour: near 1 means nothing is drawn.
double DominantColourShare(const QImage& image) {
    QHash<QRgb, int> counts;
    int largest = 0;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); y += 2) {
        for (int x = 0; x < pixels.width(); x += 2) {
            largest = std::max(largest, ++counts[pixels.pixel(x, y)]);
        }
    }
    const int sampled = ((pixels.width() + 1) / 2) * ((pixels.height() + 1) / 2);
    return sampled == 0 ? 1.0 : static_cast<double>(largest) / sampled;
}

TEST(WindowSmoke, PlaysTwentySecondsAndShowsTheStageInLandscapeAndPortrait) {
    QTemporaryDir dataFolder;
    ASSERT_TRUE(dataFolder.isValid());
    const QString screenshots = QStringLiteral(VELLOMIR_SCREENSHOT_DIR);
    for (const char* name : {"stage-landscape.png", "stage-portrait.png"}) {
        QFile::remove(QDir(screenshots).filePath(name)); // an old picture must not pass for a new one
    }

    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(VELLOMIR_WINDOW_BINARY),
               {"--data-dir", dataFolder.path(), "--assets-dir", VELLOMIR_WINDOW_ASSETS_DIR, "--play-seconds",
                "20", "--frame-time", "0.02", "--screenshot-dir", screenshots});
    ASSERT_TRUE(game.waitForStarted(10'000)) << "the window program did not start";
    ASSERT_TRUE(game.waitForFinished(240'000)) << "scripted play did not finish";
    ASSERT_EQ(game.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(game.exitCode(), 0);

    const struct {
        const char* file;
        QSize size;
    } expected[] = {{"stage-landscape.png", {1280, 720}}, {"stage-portrait.png", {720, 1280}}};
    for (const auto& shot : expected) {
        const QImage image(QDir(screenshots).filePath(shot.file));
        ASSERT_FALSE(image.isNull()) << shot.file << " was not saved";
        EXPECT_EQ(image.size(), shot.size) << shot.file;
        EXPECT_LT(DominantColourShare(image), 0.9) << shot.file << " shows next to nothing";
    }
}

} // namespace
} // namespace vellomir
