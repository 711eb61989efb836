/*
 * Takes a save through its one-line text form and back, then puts imported entries on disk as the
 * main save. ASave builds the sample that Export turns into text, and Read gives back either
 * entries with a preview or a refusing verdict with a problem to show. The bad samples are cut
 * from one good text by character position, so they depend on its layout: a name, a text version,
 * an eight-character checksum and a body, parted by colons. MakeMainSave is handed entries
 * directly and does not need the text.
 */
#include "persistence/SaveTransfer.h"

#include "persistence/SaveFileLoader.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using json = nlohmann::ordered_json;
using testing::ReadWholeFile;
using testing::TemporaryFolder;
using testing::WriteWholeFile;

constexpr const char* kKey = "t3stK3y!";
constexpr int kVersion = 20601;

// The record sits under the save key with awayTimeline beside it. A different key therefore makes
// a text that is foreign to kKey, and a version above kVersion makes one from a later game.
KeyedEntries ASave(const std::string& key = kKey, int lastVersionPlayed = kVersion) {
    return KeyedEntries{
        {key, json{{"gold", 1.5e12},
                   {"timeActivePlay", 93784.5},
                   {"ascendedTimesLifetime", 3},
                   {"lastTimeBeforeAway", "2026-05-02T21:30:05.0000000"},
                   {"lastVersionPlayed", lastVersionPlayed}}},
        {"awayTimeline", json{{"seenUtc", "2026-05-02T19:30:05.0000000"}}},
    };
}

TEST(SaveTransfer, ATextReadsBackAsTheSameSaveWithItsPreviewEvenWhenWrapped) {
    const std::string text = SaveTransfer::Export(ASave());
    ASSERT_TRUE(text.starts_with("VELLOMIR:1:"));
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos) << "one line, no spaces";

    // A mail program wraps long lines and indents them.
    std::string wrapped;
    // Each piece of 60 characters gets two spaces in front and a CRLF behind, so the breaks fall
    // anywhere and even the name is indented. Read has to ignore white space throughout.
    for (std::size_t i = 0; i < text.size(); i += 60) {
        wrapped += "  " + text.substr(i, 60) + "\r\n";
    }
    for (const std::string& pasted : {text, wrapped}) {
        const SaveText read = SaveTransfer::Read(pasted, kKey, kVersion);
        ASSERT_EQ(read.verdict, SaveText::Verdict::save) << read.problem;
        EXPECT_EQ(read.entries, ASave());
        EXPECT_DOUBLE_EQ(read.preview.gold, 1.5e12);
        EXPECT_DOUBLE_EQ(read.preview.timeActivePlay, 93784.5);
        EXPECT_EQ(read.preview.ascensions, 3);
        // The time comes from lastTimeBeforeAway, 21:30:05, and not from seenUtc in awayTimeline,
        // which is two hours earlier.
        EXPECT_EQ(read.preview.lastPlayed, DateTime::FromCivil(2026, 5, 2, 21, 30, 5));
    }
}

TEST(SaveTransfer, DamagedForeignAndNewerTextsAreRefusedWithTheirReason) {
    const std::string good = SaveTransfer::Export(ASave());
    // VELLOMIR:1: takes 11 characters and the checksum with its colon 9 more, so the body starts
    // at index 20.
    const std::size_t body = good.rfind(':') + 1;
    auto flipped = [&](std::size_t at) {
        std::string text = good;
        // An A becomes B and anything else becomes A, so the character changes whatever it was.
        text[at] = text[at] == 'A' ? 'B' : 'A';
        return text;
    };
    std::string newerText = good;
    newerText.replace(9, 1, "2");
    std::string badChecksum = good;
    badChecksum.replace(11, 8, "00000000");
    const struct {
        const char* name;
        std::string text;
        SaveText::Verdict verdict;
    } cases[] = {
        {"nothing", "", SaveText::Verdict::foreign},
        {"a sentence", "my save from yesterday", SaveText::Verdict::foreign},
        {"another game's text", "OTHERGAME:1:" + good.substr(11), SaveText::Verdict::foreign},
        {"another save key", SaveTransfer::Export(ASave("an0th3r!")), SaveText::Verdict::foreign},
        {"a letter changed", flipped(body + (good.size() - body) / 2), SaveText::Verdict::damaged},
        {"cut in half", good.substr(0, body + (good.size() - body) / 2), SaveText::Verdict::damaged},
        {"only the head", good.substr(0, body), SaveText::Verdict::damaged},
        {"a wrong checksum", badChecksum, SaveText::Verdict::damaged},
        {"no version", "VELLOMIR::" + good.substr(11), SaveText::Verdict::damaged},
        {"a later text version", newerText, SaveText::Verdict::newer},
        {"a record of a later game", SaveTransfer::Export(ASave(kKey, kVersion + 1)),
         SaveText::Verdict::newer},
    };
    for (const auto& c : cases) {
        const SaveText read = SaveTransfer::Read(c.text, kKey, kVersion);
        EXPECT_EQ(read.verdict, c.verdict) << c.name;
        EXPECT_FALSE(read.problem.empty()) << c.name;
        // A refused text hands over no entries, so a caller cannot mistake a half-read save for a
        // whole one.
        EXPECT_TRUE(read.entries.empty()) << c.name;
    }
    EXPECT_NE(SaveTransfer::Read(good.substr(0, body + 8), kKey, kVersion).problem.find("damaged"),
              std::string::npos);
    EXPECT_NE(SaveTransfer::Read(newerText, kKey, kVersion).problem.find("newer version"), std::string::npos);
}

TEST(SaveTransfer, MakingItTheMainSaveKeepsTheCurrentOneAside) {
    TemporaryFolder folder;
    LocalFileSystem files;
    const SaveFilePaths paths(folder.Path());
    WriteWholeFile(paths.main, "today's save");
    const DateTime now = DateTime::FromCivil(2026, 5, 3, 8);

    // The result is an error, so false means success. The old main file is kept as it is, even
    // though its content is no readable record.
    ASSERT_FALSE(SaveTransfer::MakeMainSave(files, paths, ASave(), now));
    const StoredRecord main = ReadStoredRecord(files, paths.main, kKey);
    ASSERT_EQ(main.status, StoredRecord::Status::record);
    EXPECT_EQ(main.record.at("gold"), 1.5e12);
    EXPECT_EQ(main.beside.at("awayTimeline"), ASave().at("awayTimeline"));
    EXPECT_EQ(ReadWholeFile(folder / SaveTransfer::kBeforeImportName), "today's save");

    // A second import never writes over the first copy kept aside.
    ASSERT_FALSE(SaveTransfer::MakeMainSave(files, paths, ASave(), now));
    // The main save is the first import by now, so a replaced copy would hold that import instead.
    EXPECT_EQ(ReadWholeFile(folder / SaveTransfer::kBeforeImportName), "today's save");
}

} // namespace
} // namespace vellomir
