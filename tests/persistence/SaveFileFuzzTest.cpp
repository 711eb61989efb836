/*
 * Feeds altered save files to SaveFileProblem, which returns an empty text when the file was
 * handled properly and otherwise says what went wrong. One test puts unfitting values into the
 * fields of a record inside an intact file, one damages the bytes of the file itself, and one uses
 * a large stored record. The generators have fixed seeds, so a round number in a failure leads
 * back to the same input.
 */
#include "core/DataLocal.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "support/SaveFileProperty.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <random>

namespace vellomir {
namespace {

using json = nlohmann::ordered_json;
using testing::SaveFileAround;
using testing::SaveFileProblem;

constexpr const char* kKey = "fuzzK3y!";

// Values that stand wrongly for some field: other types, edges of number ranges, odd texts and shapes.
json OddValue(std::mt19937& random) {
    // Several numbers lie just outside a type's range: 2147483648 and -2147483649 for 32-bit
    // integers, 3.4e39 for float, and "1e400" as text for double. Among the dates is a 30th of
    // February, which has the right form but does not exist.
    static const json odd[] = {
        nullptr,
        true,
        -1,
        0,
        2147483648.0,
        -2147483649.0,
        9223372036854775807,
        18446744073709551615u,
        1e308,
        -1e308,
        3.4e39,
        1e-320,
        0.5,
        "",
        "twelve",
        "2026-02-30T10:00:00.0000000",
        "9999-12-31T23:59:59.9999999",
        "0001-01-01T00:00:00",
        "1e400",
        "-0.0000000000000000000001",
        json::array(),
        json::array({1, 2, 3}),
        json::array({json::array({true}), json::array({"x"})}),
        json::object(),
        json{{"value", 1}},
    };
    // Both bounds of the distribution are included, hence the minus one.
    return odd[std::uniform_int_distribution<std::size_t>(0, std::size(odd) - 1)(random)];
}

class SaveFileFuzz : public ::testing::Test {
protected:
    void SetUp() override { ErrorLog::SetEcho(false); }
    // The log is shared by the whole process, so entries would otherwise carry over into the next
    // test.
    void TearDown() override { ErrorLog::Clear(); }

    Runtime runtime; // an old record's account moves into the settings: fresh ones for each test
};

TEST_F(SaveFileFuzz, RecordsWithOddFieldsLoadAndSaveBackUnchanged) {
    std::mt19937 random(7);
    const json whole = PlayerData().ToJson();
    std::vector<std::string> names;
    for (const auto& [name, value] : whole.items()) {
        names.push_back(name);
    }
    std::uniform_int_distribution<std::size_t> anyName(0, names.size() - 1);
    for (int round = 0; round < 120; ++round) {
        json record = whole;
        // Gives 1 to 12 changes: round 0 makes one, round 11 makes twelve, and round 12 starts
        // again at one.
        const int changes = 1 + round % 12;
        for (int change = 0; change < changes; ++change) {
            const std::string& name = names[anyName(random)];
            // A name can be drawn again after it was erased. Looking it up with [] then creates it
            // as null, so it takes the last branch and returns at the end of the record, out of
            // its usual order.
            if (random() % 4 == 0) {
                record.erase(name);
            } else if (record[name].is_array() && !record[name].empty() && random() % 2 == 0) {
                record[name][random() % record[name].size()] = OddValue(random);
            } else {
                record[name] = OddValue(random);
            }
        }
        const std::string problem = SaveFileProblem(SaveFileAround(record.dump(), kKey), kKey);
        ASSERT_EQ(problem, "") << "round " << round << ": " << record.dump().substr(0, 300);
    }
}

TEST_F(SaveFileFuzz, DamagedBytesAreRefusedWithAReason) {
    std::mt19937 random(11);
    const std::string valid = SaveFileAround(PlayerData().ToJson().dump(), kKey);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = valid;
        switch (round % 4) {
        case 0: // torn
            // The remainder is below the size, so at least one byte is lost.
            bytes.resize(random() % bytes.size());
            break;
        case 1: // bytes changed in place
            // Only rounds 1, 5, 9 and so on come here, so this makes 2 or 6 flips. Two of them can
            // hit the same bit and cancel out.
            for (int flip = 0; flip < 1 + round % 8; ++flip) {
                bytes[random() % bytes.size()] ^= static_cast<char>(1 << (random() % 8));
            }
            break;
        case 2: // a piece cut out of the middle
            // Near the end fewer bytes may be left than asked for; erase then stops at the end.
            bytes.erase(random() % bytes.size(), 1 + random() % 64);
            break;
        case 3: // noise
            bytes.resize(random() % 256);
            for (char& c : bytes) {
                c = static_cast<char>(random());
            }
            break;
        }
        ASSERT_EQ(SaveFileProblem(bytes, kKey), "") << "round " << round;
    }
}

// The fuzzer's seed from twelve hours of autoplay: a record of the size players have.
TEST_F(SaveFileFuzz, ARealLateGameRecordLoadsAndSavesBackUnchanged) {
    const std::string seed =
        testing::ReadWholeFile(std::filesystem::path(VELLOMIR_DEFAULT_ASSETS_DIR).parent_path() / "fuzz" /
                               "seeds" / "late-game-record");
    // Must come before front(), which is undefined on an empty string. The leading 'R' is not part
    // of the record and is cut off below.
    ASSERT_GT(seed.size(), 100'000u);
    ASSERT_EQ(seed.front(), 'R');
    EXPECT_EQ(SaveFileProblem(SaveFileAround(std::string_view(seed).substr(1), kKey), kKey), "");
}

} // namespace
} // namespace vellomir
