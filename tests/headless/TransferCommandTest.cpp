/*
 * Exports a save from one temporary folder as text and imports it into another that already holds
 * a different save. The fixture's from and to options stand for the two devices, and Import passes
 * the text through a stream by naming "-" as its file. Tests check the messages and exit codes,
 * and also that the target folder changes only when an accepted text is imported with yes set.
 */
#include "headless/TransferCommand.h"

#include "core/GameSettings.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveFileLoader.h"
#include "persistence/SaveTransfer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace vellomir {
namespace {

using json = nlohmann::ordered_json;
using testing::ReadWholeFile;
using testing::TemporaryFolder;
using testing::WriteWholeFile;

class TransferCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        from.dataDir = fromFolder.Path().string();
        to.dataDir = toFolder.Path().string();
        to.now = DateTime::FromCivil(2026, 5, 3, 8);
        // Write returns something that tests true on failure, so false here means the save is in
        // place.
        ASSERT_FALSE(KeyedStore::Write(files, fromFolder / SaveFilePaths::kMainName,
                                       {{Key(), json{{"gold", 1234.0},
                                                     {"timeActivePlay", 3723.0},
                                                     {"ascendedTimesLifetime", 2},
                                                     {"lastTimeBeforeAway", "2026-05-02T21:30:05.0000000"}}},
                                        {"awayTimeline", json{{"seenUtc", "2026-05-02T19:30:05.0000000"}}}}));
        // This is not JSON, so keeping it aside can only mean preserving its bytes, not reading
        // and rewriting them.
        WriteWholeFile(toFolder / SaveFilePaths::kMainName, "the other device's save");
    }
    static const std::string& Key() { return GameSettings::Active().saveKey; }
    // Writes to a stream of its own, so out holds only what the import printed and can be compared
    // whole.
    std::string Exported() {
        std::ostringstream text;
        EXPECT_EQ(RunExportCommand(from, text, err), 0) << err.str();
        return text.str();
    }
    int Import(const std::string& text, bool yes) {
        to.yes = yes;
        std::istringstream in(text);
        return RunImportCommand(to, {"-"}, in, out, err);
    }

    TemporaryFolder fromFolder;
    TemporaryFolder toFolder;
    LocalFileSystem files;
    HeadlessOptions from;
    HeadlessOptions to;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(TransferCommandTest, AnExportedSaveImportsWithItsPreviewAndTheCurrentSaveKeptAside) {
    const std::string text = Exported();

    EXPECT_EQ(Import(text, true), 0) << err.str();

    // The 3723 seconds are 3600 + 120 + 3, shown as 01:02:03, and 1234 gold is shortened to
    // 1.23e03. The date is that of lastTimeBeforeAway, not the seenUtc two hours earlier.
    EXPECT_EQ(out.str(),
              "play time 01:02:03  gold 1.23e03  ascensions 2  last played 2026-05-02 21:30:05\n"
              "the save is now the main save; the one before is kept as Vellomir_before_import.data\n");
    // Whole files are compared, so the awayTimeline entry has to travel along with the main
    // record.
    EXPECT_EQ(ReadWholeFile(toFolder / SaveFilePaths::kMainName),
              ReadWholeFile(fromFolder / SaveFilePaths::kMainName));
    EXPECT_EQ(ReadWholeFile(toFolder / SaveTransfer::kBeforeImportName), "the other device's save");
}

TEST_F(TransferCommandTest, WithoutYesTheImportOnlyShowsWhatTheTextHolds) {
    EXPECT_EQ(Import(Exported(), false), 0) << err.str();

    EXPECT_NE(out.str().find("play time 01:02:03"), std::string::npos);
    EXPECT_NE(out.str().find("--yes"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(toFolder / SaveFilePaths::kMainName), "the other device's save");
    EXPECT_FALSE(std::filesystem::exists(toFolder / SaveTransfer::kBeforeImportName));
}

TEST_F(TransferCommandTest, ARefusedTextSaysWhyAndChangesNothing) {
    const std::string good = Exported();
    std::string newer = good;
    // Index 9 holds the version: the eight-letter name fills 0 to 7 and the colon is 8, the same
    // layout as SOMEGAME:1:abcd below.
    newer.replace(9, 1, "7");
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"damaged", good.substr(0, good.size() / 2), "damaged or incomplete"},
        {"foreign", "SOMEGAME:1:abcd", "not a Vellomir save text"},
        {"newer", newer, "newer version of Vellomir"},
    };
    for (const auto& c : cases) {
        // The stream is shared by the fixture, so without this a reason from an earlier case could
        // satisfy the checks of a later one.
        err.str("");
        EXPECT_EQ(Import(c.text, true), 1) << c.name;
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << c.name << ": " << err.str();
        EXPECT_NE(err.str().find("Nothing was changed."), std::string::npos) << c.name;
        EXPECT_EQ(ReadWholeFile(toFolder / SaveFilePaths::kMainName), "the other device's save") << c.name;
        EXPECT_FALSE(std::filesystem::exists(toFolder / SaveTransfer::kBeforeImportName)) << c.name;
    }
}

TEST_F(TransferCommandTest, ExportWithoutASaveAndImportWithoutOneFileAreRefused) {
    HeadlessOptions empty;
    TemporaryFolder nothing;
    empty.dataDir = nothing.Path().string();
    EXPECT_EQ(RunExportCommand(empty, out, err), 1);
    EXPECT_NE(err.str().find("there is no save to export"), std::string::npos);
    EXPECT_EQ(out.str(), "");

    std::istringstream in;
    // Exit code 2 marks a call without a file name, while a named file that does not exist gives
    // 1, like other refused transfers.
    EXPECT_EQ(RunImportCommand(to, {}, in, out, err), 2);
    EXPECT_EQ(RunImportCommand(to, {(nothing / "missing.txt").string()}, in, out, err), 1);
}

} // namespace
} // namespace vellomir
