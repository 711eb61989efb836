/*
 * Checks the text format that holds several JSON values by key, each with its own checksum, both
 * in memory through Serialize and Parse and on disk through Write and Read. Write returns an error
 * that is empty on success; the reading side returns a StoreContent whose status separates read,
 * missing and damaged. The rule behind most tests is that a document is taken whole or refused
 * whole: damaged content comes with no entries. Changes are made to serialized text, so they
 * depend on the exact spelling that Serialize produces.
 */
#include "persistence/KeyedStore.h"

#include "support/FaultyFileSystem.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <random>

namespace vellomir {
namespace {

using json = nlohmann::ordered_json;
using testing::FaultyFileSystem;
using testing::FileStep;
using testing::TemporaryFolder;
using testing::WriteWholeFile;

// One value is an object with a number, a list and a text, the other a bare number, since an entry
// need not be an object. The library turns a braced list into an object only if each element is a
// pair starting with a string, so the three booleans become an array.
KeyedEntries SampleEntries() {
    return KeyedEntries{
        {"k3yS4v3!",
         json{{"gold", 1234.5}, {"skinUnlocked", {true, true, false}}, {"accountEmail", "ninja@ex.org"}}},
        {"other", json(7)},
    };
}

TEST(KeyedStore, WhatIsWrittenReadsBackUnchanged) {
    TemporaryFolder folder;
    LocalFileSystem files;
    const auto path = folder / "Vellomir.data";
    ASSERT_FALSE(KeyedStore::Write(files, path, SampleEntries()));

    const StoreContent content = KeyedStore::Read(files, path);

    ASSERT_EQ(content.status, StoreContent::Status::read) << content.problem;
    EXPECT_EQ(content.entries, SampleEntries());
    EXPECT_TRUE(content.Holds("k3yS4v3!"));
    EXPECT_FALSE(content.Holds("another key"));
}

TEST(KeyedStore, AMissingFileIsMissingNotDamaged) {
    TemporaryFolder folder;
    LocalFileSystem files;
    // The separate status lets a caller tell a first start from lost data.
    EXPECT_EQ(KeyedStore::Read(files, folder / "absent").status, StoreContent::Status::missing);
}

TEST(KeyedStore, EveryCutShortFileReadsAsDamaged) {
    const std::string whole = KeyedStore::Serialize(SampleEntries());
    // The text ends in a newline, and without it the document is still complete. The cuts
    // therefore stop one byte earlier, so that even the longest one lacks the final closing brace;
    // the shortest is the empty text.
    const std::string withoutNewline = whole.substr(0, whole.size() - 1);
    for (std::size_t length = 0; length < withoutNewline.size(); ++length) {
        const StoreContent content = KeyedStore::Parse(std::string_view(whole).substr(0, length));
        ASSERT_EQ(content.status, StoreContent::Status::damaged) << "cut at " << length;
        EXPECT_TRUE(content.entries.empty());
    }
}

TEST(KeyedStore, EveryChangedByteIsCaughtOrHarmless) {
    // A flipped byte either breaks the document or is caught by the checksum; it never reads as other
    // progress.
    const std::string whole = KeyedStore::Serialize(SampleEntries());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string changed = whole;
        // Flipping this bit turns one digit into another: '3' (0x33) becomes '7' (0x37), so 1234.5
        // turns into 1274.5. That is still good JSON and only the checksum can tell. A changed
        // letter in an entry's key has to be noticed as well, because the comparison below
        // includes the keys.
        changed[at] = static_cast<char>(changed[at] ^ 0x04);
        const StoreContent content = KeyedStore::Parse(changed);
        if (content.status == StoreContent::Status::read) {
            EXPECT_EQ(content.entries, SampleEntries()) << "byte " << at;
        }
    }
}

struct DamagedCase {
    const char* name;
    // A std::string because some cases contain zero bytes, at which a plain C string would end.
    std::string text;
};

TEST(KeyedStore, DamagedTextOfEveryKindIsRefusedWithAReason) {
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(20260101);
    std::string noise(4096, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random());
    }
    const std::string valid = KeyedStore::Serialize({{"key", json{{"gold", 5}}}});
    std::string valueEdited = valid;
    // The 8 is the length of "gold":5 with its quotes. Only the digit changes and the stored
    // checksum stays, which leaves well-formed JSON with a wrong sum. If Serialize put a space
    // after the colon, find would return npos and replace would throw.
    valueEdited.replace(valueEdited.find("\"gold\":5"), 8, "\"gold\":9");

    // The cases go from text that is no JSON, through JSON of the wrong shape, to documents that
    // are nearly right. A higher format version is refused even with no entries to misread, the
    // deep nesting must not exhaust the stack, and two valid documents in a row show that text
    // after the first one counts as damage.
    const DamagedCase cases[] = {
        {"empty", ""},
        {"random bytes", noise},
        {"whitespace", "   \n"},
        {"array", "[1,2,3]"},
        {"number", "42"},
        {"object of another shape", R"({"gold": 5})"},
        {"wrong format name", R"({"format":"other","formatVersion":1,"entries":{}})"},
        {"format version as text", R"({"format":"Vellomir keyed store","formatVersion":"1","entries":{}})"},
        {"newer format version", R"({"format":"Vellomir keyed store","formatVersion":2,"entries":{}})"},
        {"entries as array", R"({"format":"Vellomir keyed store","formatVersion":1,"entries":[]})"},
        {"entry without checksum",
         R"({"format":"Vellomir keyed store","formatVersion":1,"entries":{"key":{"value":1}}})"},
        {"entry without value",
         R"({"format":"Vellomir keyed store","formatVersion":1,"entries":{"key":{"crc32":"00000000"}}})"},
        {"checksum as number",
         R"({"format":"Vellomir keyed store","formatVersion":1,"entries":{"key":{"crc32":5,"value":1}}})"},
        {"value edited", valueEdited},
        {"deep nesting", std::string(100'000, '[') + std::string(100'000, ']')},
        {"invalid UTF-8", "{\"format\":\"Vellomir keyed store\xff\",\"formatVersion\":1,\"entries\":{}}"},
        {"nul bytes", std::string(64, '\0')},
        {"two documents", valid + valid},
    };
    for (const DamagedCase& damaged : cases) {
        const StoreContent content = KeyedStore::Parse(damaged.text);
        EXPECT_EQ(content.status, StoreContent::Status::damaged) << damaged.name;
        EXPECT_FALSE(content.problem.empty()) << damaged.name;
        EXPECT_TRUE(content.entries.empty()) << damaged.name;
    }
}

TEST(KeyedStore, AHugeFileIsNotReadIntoMemory) {
    TemporaryFolder folder;
    LocalFileSystem files;
    const auto path = folder / "Vellomir.data";
    WriteWholeFile(path, "{");
    // Growing the file fills it with zero bytes, so its content would be refused anyway. The test
    // therefore looks for "too large" in the reason, which shows that the size decided.
    std::filesystem::resize_file(path, 64 * 1024 * 1024);

    const StoreContent content = KeyedStore::Read(files, path);

    EXPECT_EQ(content.status, StoreContent::Status::damaged);
    EXPECT_NE(content.problem.find("too large"), std::string::npos) << content.problem;
}

TEST(KeyedStore, AnUnreadableFileIsDamagedAndAFailedWriteIsReported) {
    TemporaryFolder folder;
    FaultyFileSystem files;
    const auto path = folder / "Vellomir.data";
    ASSERT_FALSE(KeyedStore::Write(files, path, SampleEntries()));

    // The fault hits one read only: the last Read goes through the same object and has to succeed.
    // It also shows that the failed write left the earlier entries in place.
    files.FailAt(FileStep::read, 1, EIO);
    EXPECT_EQ(KeyedStore::Read(files, path).status, StoreContent::Status::damaged);
    files.FailAt(FileStep::write, 1);
    EXPECT_TRUE(KeyedStore::Write(files, path, {{"other", json(1)}}));

    EXPECT_EQ(KeyedStore::Read(files, path).entries, SampleEntries());
}

TEST(KeyedStore, TextThatIsNotUtf8IsStoredReplacedInsteadOfFailingTheSave) {
    // The byte 0xFF cannot occur in UTF-8, and the JSON library throws on it by default when
    // writing text. Here it comes back as the replacement character U+FFFD, the bytes EF BF BD,
    // and the rest of the text is kept.
    const KeyedEntries entries{{"key", json{{"accountEmail", std::string("ninja\xff")}}}};
    const StoreContent content = KeyedStore::Parse(KeyedStore::Serialize(entries));
    ASSERT_EQ(content.status, StoreContent::Status::read) << content.problem;
    EXPECT_EQ(content.entries.at("key")["accountEmail"], "ninja\xEF\xBF\xBD");
}

TEST(KeyedStore, MembersKeepTheOrderTheyWereWrittenIn) {
    // The names are deliberately not in alphabetical order: the library's plain json type would
    // sort them to amber, gold, zoneTimerNow.
    const KeyedEntries entries{
        {"key", nlohmann::ordered_json{{"zoneTimerNow", 1}, {"gold", 2}, {"amber", 3}}}};
    const StoreContent content = KeyedStore::Parse(KeyedStore::Serialize(entries));
    ASSERT_EQ(content.status, StoreContent::Status::read) << content.problem;
    EXPECT_EQ(content.entries.at("key").dump(), R"({"zoneTimerNow":1,"gold":2,"amber":3})");
}

TEST(KeyedStore, AKeyWrittenTwiceMakesTheFileDamaged) {
    // Two entries under the save key, each with a correct checksum: which one is the progress?
    const auto inner = [](const std::string& text) {
        // Cuts out what stands between the braces of "entries". The 11 is the length of
        // "entries":{ and the 3 drops the two closing braces and the newline at the end.
        const std::size_t start = text.find("\"entries\":{") + 11;
        return text.substr(start, text.size() - 3 - start);
    };
    const std::string first = KeyedStore::Serialize({{"s4veK3y!", nlohmann::ordered_json{{"gold", 1}}}});
    const std::string second = KeyedStore::Serialize({{"s4veK3y!", nlohmann::ordered_json{{"gold", 9e9}}}});
    // Joins the opening of the first document, both entries with a comma between them, and a new
    // ending. The parse of the first document alone, just below, shows that the repeated key is
    // the only thing wrong.
    const std::string twice =
        first.substr(0, first.find("\"entries\":{") + 11) + inner(first) + "," + inner(second) + "}}\n";
    ASSERT_EQ(KeyedStore::Parse(first).status, StoreContent::Status::read);

    const StoreContent content = KeyedStore::Parse(twice);

    EXPECT_EQ(content.status, StoreContent::Status::damaged);
    EXPECT_NE(content.problem.find("twice"), std::string::npos) << content.problem;
    EXPECT_TRUE(content.entries.empty());
}

} // namespace
} // namespace vellomir
