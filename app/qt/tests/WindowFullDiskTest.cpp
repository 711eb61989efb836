#include "WindowProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

using testing::SavedRecord;
using testing::WindowProcess;

// The window plays on a small disk of its own: a tmpfs mounted in a user and mount namespace of its own
// (no root needed where the kernel allows unprivileged namespaces). The script gets the disk, the folder
// the disk is copied out to when the game has ended, the game, its assets and a save folder to start from.
// It prepares the disk, plays, copies the disk out and ends with the game's exit code.
constexpr const char* kOnASmallDisk = R"(
set -u
disk=$1 out=$2 game=$3 assets=$4 from=$5 size=$6 fill=$7
mount -t tmpfs -o size="$size" tmpfs "$disk" || exit 90
cp "$from/Vellomir.data" "$disk/" || exit 91
mkdir -p "$disk/backups"
snapshot=$(ls "$from/backups/"*.data | head -n 1)
i=0
while :; do
    if [ "$fill" = snapshots ]; then
        name="$disk/backups/Vellomir 2020-01-01 00-$(printf %02d $((i / 60)))-$(printf %02d $((i % 60))).data"
    else
        name="$disk/filler-$i"
    fi
    if ! cp "$snapshot" "$name" 2>/dev/null; then rm -f "$name"; break; fi
    i=$((i + 1))
done
echo "filled with $i copies"
"$game" --data-dir "$disk" --assets-dir "$assets" --play-seconds 10 --save-every 1 --screenshot-dir "$out/shots"
code=$?
cp -a "$disk/." "$out/"
exit $code
)";

bool NamespacesAllowed() {
    QProcess probe;
    probe.start("unshare", {"--user", "--map-root-user", "--mount", "true"});
    return probe.waitForFinished(10'000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

class WindowFullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!NamespacesAllowed()) {
            GTEST_SKIP()
                << "unprivileged user and mount namespaces are not allowed here, so no small disk "
                   "can be mounted; SaveLoadManagerTest covers the full disk with an injected ENOSPC";
        }
        ASSERT_TRUE(start.isValid() && work.isValid());
        // A save and a snapshot of a short first run to start from.
        WindowProcess first;
        first.Start(start.path(), {"--play-seconds", "3"});
        ASSERT_TRUE(first.Finish(120'000)) << first.output().toStdString();
        ASSERT_EQ(first.process().exitCode(), 0) << first.output().toStdString();
        ASSERT_FALSE(QDir(start.path() + "/backups").entryList({"*.data"}, QDir::Files).isEmpty());
        startPlay = SavedRecord(start.path()).value("timeActivePlay").toDouble();
        ASSERT_TRUE(QDir().mkpath(disk()) && QDir().mkpath(out()));
    }
    QString disk() const { return work.path() + "/disk"; }
    QString out() const { return work.path() + "/out"; }

    // Plays ten seconds on a disk of `size` filled up with `fill` and returns the game's exit code.
    int PlayOnAFullDisk(const char* size, const char* fill) {
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start("unshare",
                   {"--user", "--map-root-user", "--mount", "sh", "-c", kOnASmallDisk, "sh", disk(), out(),
                    VELLOMIR_WINDOW_BINARY, VELLOMIR_WINDOW_ASSETS_DIR, start.path(), size, fill});
        EXPECT_TRUE(game.waitForFinished(180'000));
        output = QString::fromUtf8(game.readAll());
        return game.exitCode();
    }
    QStringList SnapshotsLeft() const {
        return QDir(out() + "/backups").entryList({"*.data"}, QDir::Files, QDir::Name);
    }

    QTemporaryDir start;
    QTemporaryDir work;
    double startPlay = 0;
    QString output;
};

// Old snapshots have taken every byte: they give way, oldest first, and the main save goes on being written.
TEST_F(WindowFullDisk, SnapshotsGiveWayAndTheMainSaveKeepsBeingWritten) {
    ASSERT_EQ(PlayOnAFullDisk("1m", "snapshots"), 0) << output.toStdString();

    EXPECT_GE(SavedRecord(out()).value("timeActivePlay").toDouble(), startPlay + 5) << output.toStdString();
    const QRegularExpressionMatch filled = QRegularExpression("filled with (\\d+) copies").match(output);
    ASSERT_TRUE(filled.hasMatch()) << output.toStdString();
    const QStringList left = SnapshotsLeft();
    ASSERT_FALSE(left.isEmpty());
    EXPECT_LT(left.size(), filled.captured(1).toInt()) << "snapshots made room";
    EXPECT_FALSE(left.contains("Vellomir 2020-01-01 00-00-00.data")) << "the oldest goes first";
}

// Nothing of the game's to give way: the last good save stays whole and the exit code says play was lost.
TEST_F(WindowFullDisk, WithNoRoomLeftTheLastSaveStaysWholeAndTheExitSaysSo) {
    EXPECT_EQ(PlayOnAFullDisk("512k", "files"), 1) << output.toStdString();

    EXPECT_TRUE(output.contains("could not save on the way out")) << output.toStdString();
    // The save of the first run is still whole: a failed save never tears it.
    EXPECT_DOUBLE_EQ(SavedRecord(out()).value("timeActivePlay").toDouble(), startPlay);
}

} // namespace
} // namespace vellomir
