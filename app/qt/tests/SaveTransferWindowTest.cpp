/*
 * Drives the saves section of the settings through clicks and checks the way a save travels: out
 * to the clipboard as text, back in by pasting, or back from a snapshot. Importing and restoring
 * both take two presses, the first to ask and the second to act. The game then starts again from
 * its files with a new PlayerData, and the tests wait for that before they look at the gold.
 */
#include "HudWindow.h"
#include "persistence/RecordSnapshots.h"
#include "persistence/SaveFilePaths.h"
#include "persistence/SaveLoadManager.h"
#include "persistence/SaveTransfer.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The saves section of the settings tab, pressed as a player would.
class SaveTransferWindow : public HudWindow {
protected:
    void OpenSaves() {
        OpenSettings();
        Click(QStringLiteral("settingsSection1"));
        Play(0.2);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Item(QStringLiteral("settingsSaves"))->isVisible());
    }
    // The game started again from its files: a new record, playing.
    void WaitForTheRestart(const PlayerData* before) {
        // The old record's address is compared and not read through, as the record may be gone by
        // then. Waiting for play as well keeps the checks from running halfway through the start.
        ASSERT_TRUE(WaitFor([&] { return Data::data().get() != before && hud->playing(); }))
            << "the game did not start again from the save";
    }
    QString Folder(const char* name) const { return dataFolder.filePath(QLatin1String(name)); }
};

TEST_F(SaveTransferWindow, ASaveCopiedAsTextIsPastedBackAfterItsPreviewAndAConfirmation) {
    Data::data()->GoldIncrease(4321);
    Play(0.2);
    OpenSaves();
    Click(QStringLiteral("saveExport"));
    Play(0.1);
    const QString copied = QGuiApplication::clipboard()->text();
    // The prefix is passed with its length, so it need not end in a null character.
    ASSERT_TRUE(copied.startsWith(QLatin1String(SaveTransfer::kPrefix.data(), SaveTransfer::kPrefix.size())));
    EXPECT_TRUE(hud->savesView().status().contains("Copied"));

    // Play goes on and is saved; then the player brings the copied save back.
    Data::data()->GoldIncrease(1e6);
    ASSERT_TRUE(SaveLoadManager::instance()->SaveNow());
    // The expected gold is read out of the copied text itself, because coins may have come in
    // between the gift and the export.
    const double goldCopied = SaveLoadManager::instance()->ReadSaveText(copied.toStdString()).preview.gold;
    ASSERT_GE(goldCopied, 4321);
    Click(QStringLiteral("saveImportPaste"));
    Play(0.2);
    EXPECT_TRUE(hud->savesView().importable());
    EXPECT_TRUE(hud->savesView().preview().contains("Play time")) << hud->savesView().preview().toStdString();
    Click(QStringLiteral("saveImportConfirm")); // import: asks first
    Play(0.2);
    Photograph(QStringLiteral("settings-saves-import.png"));
    // Taken before the confirming press, since the restart puts another record in its place.
    const PlayerData* before = Data::data().get();
    Click(QStringLiteral("saveImportConfirm")); // yes
    WaitForTheRestart(before);

    // A few frames have run since: a coin may have come.
    EXPECT_NEAR(Data::data()->gold, goldCopied, 50) << "the gold of the text, not the million played since";
    // The import leaves a file under this name in the data folder; the refused paste in the next
    // test must not.
    EXPECT_TRUE(QFile::exists(Folder(SaveTransfer::kBeforeImportName)));
}

TEST_F(SaveTransferWindow, APastedTextThatIsNoSaveIsRefusedAndChangesNothing) {
    OpenSaves();
    QGuiApplication::clipboard()->setText(QStringLiteral("my save, I think"));
    Click(QStringLiteral("saveImportPaste"));
    Play(0.2);
    EXPECT_FALSE(hud->savesView().importable());
    EXPECT_EQ(hud->savesView().preview().toStdString(), "This is not a Vellomir save text.");
    // Without a readable save there is nothing to confirm, so the button is not even offered.
    EXPECT_FALSE(Item(QStringLiteral("saveImportConfirm"))->isVisible());
    EXPECT_FALSE(QFile::exists(Folder(SaveTransfer::kBeforeImportName)));
}

TEST_F(SaveTransferWindow, ASnapshotIsListedAndRestoredAfterAConfirmation) {
    // Two snapshots: the first save's, and one far ahead in play.
    Data::data()->GoldIncrease(777);
    ASSERT_TRUE(SaveLoadManager::instance()->SaveNow());
    // Read after the first save and before the second, so both the gold to come back to and the
    // number of snapshots are known.
    const std::vector<SnapshotInfo> first = SaveLoadManager::instance()->Snapshots().List();
    ASSERT_FALSE(first.empty());
    const double snapshotGold = first.front().gold;
    // Worked out before the gift, so coins earned later can only raise the real gold above it.
    const double goldBefore = Data::data()->gold + 5e6;
    Data::data()->GoldIncrease(5e6);
    // The extra hour of play sets the second save far enough from the first that it gets a
    // snapshot of its own instead of leaving the list as it was.
    Data::data()->timeActivePlay += 3600;
    ASSERT_TRUE(SaveLoadManager::instance()->SaveNow());
    ASSERT_EQ(SaveLoadManager::instance()->Snapshots().List().size(), first.size() + 1);

    OpenSaves();
    ASSERT_EQ(hud->savesView().snapshots().size(), static_cast<qsizetype>(first.size() + 1));
    // The newest snapshot is at index 0, so index 1 is the earlier save with hardly any play time.
    // The row buttons used below end in the same index.
    EXPECT_TRUE(hud->savesView().snapshots().at(1).contains("play 00:00"))
        << hud->savesView().snapshots().at(1).toStdString();
    Photograph(QStringLiteral("settings-saves.png"));
    Turn(QSize(720, 1280));
    Photograph(QStringLiteral("settings-saves-portrait.png"));
    Turn(QSize(1280, 720));
    // The question counts as open when the row's Cancel is visible and its restore button has
    // changed its label. Items are looked up on each call, so the answer stays right after the
    // menu was closed and opened again.
    const auto asking = [this] {
        const QQuickItem* cancel = Item(QStringLiteral("saveRestoreCancel1"));
        return cancel != nullptr && cancel->isVisible() &&
               Item(QStringLiteral("saveRestore1"))->property("label").toString() ==
                   QStringLiteral("Yes, go on");
    };
    // The question can be taken back with its Cancel, and goes away with the menu.
    Click(QStringLiteral("saveRestore1"));
    Play(0.2);
    ASSERT_TRUE(asking());
    Click(QStringLiteral("saveRestoreCancel1"));
    Play(0.2);
    EXPECT_FALSE(asking());
    Click(QStringLiteral("saveRestore1"));
    Play(0.2);
    ASSERT_TRUE(asking()) << "after a cancel the button asks again";
    // The menu is closed with the question still open. Were it kept, the first press after
    // reopening would restore at once.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([this] { return !hud->menuOpen(); }));
    OpenSaves();
    EXPECT_FALSE(asking()) << "a question left open when the menu closed";

    Click(QStringLiteral("saveRestore1")); // the older one: asks first
    Play(0.2);
    // The first press must leave the gold alone; had it restored already, the gold would be
    // millions lower.
    EXPECT_GE(Data::data()->gold, goldBefore) << "nothing is restored before the confirmation";
    const PlayerData* before = Data::data().get();
    Click(QStringLiteral("saveRestore1")); // yes
    WaitForTheRestart(before);

    // The margin of 50 allows for coins picked up since the restart and is tiny beside the five
    // million that must be gone.
    EXPECT_NEAR(Data::data()->gold, snapshotGold, 50) << "the snapshot's gold, not the millions played since";
    EXPECT_TRUE(QFile::exists(Folder(RecordSnapshots::kBeforeRestoreName)));
}

} // namespace
} // namespace vellomir
