/*
 * Checks the JSON form of the player record in both directions. Records are written with ToJson or
 * ToJsonText and read back with FromJson or FromJsonText, first undamaged, then with single
 * members replaced or removed. Damage inside an object must still give a record, with the field
 * mended and the reason in ErrorLog, while text that is not an object gives a null pointer. A
 * manual clock supplies the time, because a new record stamps itself with it. Since making a
 * record also writes to the log, tests that inspect the log clear it after their setup.
 */
#include "core/PlayerData.h"
#include "core/RecordFill.h"
#include "core/StoredRecordKeys.h"
#include "engine/Clock.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class PlayerDataJsonTest : public QuietLog {
protected:
    void SetUp() override {
        QuietLog::SetUp();
        // The clock has to be in place before a test makes its first record, whose start times are
        // taken from it.
        Clock::SetDevice(&clock);
    }
    void TearDown() override {
        // Clock holds a pointer to the fixture's member, so it is detached here, before that
        // member is destroyed.
        Clock::SetDevice(nullptr);
        QuietLog::TearDown();
    }

    /// The stored form of a new record with one member replaced (or removed, for a discarded value).
    static nlohmann::json StoredWith(const std::string& key, const nlohmann::json& value) {
        nlohmann::json stored = nlohmann::json::parse(PlayerData().ToJsonText());
        // A discarded value stands for removal, which leaves null free to be tested as a value
        // that was really stored.
        if (value.is_discarded()) {
            stored.erase(key);
        } else {
            stored[key] = value;
        }
        return stored;
    }

    // The time stands still unless a test moves it, so records made one after another carry equal
    // time stamps.
    ManualClock clock{DateTime::FromCivil(2026, 3, 14, 15, 9, 26)};
};

TEST_F(PlayerDataJsonTest, StoresEveryFieldUnderItsNameInOrder) {
    // The ordered type keeps members as they were inserted; plain json would sort the keys and
    // hide a wrong order.
    const nlohmann::ordered_json stored = PlayerData().ToJson();
    std::vector<std::string> keys;
    for (const auto& member : stored.items()) {
        keys.push_back(member.key());
    }
    EXPECT_EQ(keys, std::vector<std::string>(kStoredRecordKeys.begin(), kStoredRecordKeys.end()));
}

TEST_F(PlayerDataJsonTest, TablesKeepBothDimensions) {
    PlayerData record;
    // Setting the last cell of the 50 by 20 table means that a cut, flattened or swapped table
    // could not show 7 at [49][19].
    record.upgrades[49][19] = 7;
    record.achievementsDateDone[3][59] = DateTime::FromCivil(2025, 12, 24, 18, 30);
    const nlohmann::ordered_json stored = record.ToJson();
    ASSERT_EQ(stored["upgrades"].size(), 50u);
    ASSERT_EQ(stored["upgrades"][49].size(), 20u);
    EXPECT_EQ(stored["upgrades"][49][19], 7);
    EXPECT_EQ(stored["challengeProgress"].size(), 60u);
    EXPECT_EQ(stored["challengeProgress"][0].size(), 25u);
    // Seven decimals are written even for a whole second, enough for a time stamp to keep its
    // single ticks.
    EXPECT_EQ(stored["achievementsDateDone"][3][59], "2025-12-24T18:30:00.0000000");
    // Money is written as text because an amount such as 104.95 has no exact double.
    EXPECT_EQ(stored["vipMoneyDollarsSpent"], "0");
    // An absent optional list is stored as null instead of being left out, so its key is still
    // there.
    EXPECT_TRUE(stored["statsPowerChartGpsRaw"].is_null());
}

TEST_F(PlayerDataJsonTest, EveryFieldRoundTripsExactly) {
    PlayerData original;
    PlayerData::VisitFields(original, RecordFill());

    // The fill must have moved every field off its default, or the round trip would prove nothing.
    const nlohmann::ordered_json defaults = PlayerData().ToJson();
    const nlohmann::ordered_json filled = original.ToJson();
    // Comparing key by key lets the failure message name the field that the filler left at its
    // default.
    for (const std::string_view key : kStoredRecordKeys) {
        EXPECT_NE(filled[std::string(key)], defaults[std::string(key)]) << key;
    }

    // The records made above logged their "NEW SAVE" lines; without this the empty-log check below
    // would fail.
    ErrorLog::Clear();
    const std::shared_ptr<PlayerData> read = PlayerData::FromJsonText(original.ToJsonText());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == original);
    // Comparing the texts as well covers how the values are written, not just what the record's
    // own comparison looks at.
    EXPECT_EQ(read->ToJsonText(), original.ToJsonText());
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty log.
    EXPECT_TRUE(ErrorLog::Recent().empty()) << ErrorLog::Recent().front();
}

TEST_F(PlayerDataJsonTest, ReadsFromAnOrderedObjectToo) {
    PlayerData original;
    PlayerData::VisitFields(original, RecordFill());
    // The damage cases hand FromJson a plain json with sorted keys; here it gets an ordered_json
    // in the record's own order, and the outcome must be the same.
    const std::shared_ptr<PlayerData> read = PlayerData::FromJson(original.ToJson());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == original);
}

// One kind of damage: the value put under a key of an otherwise new record, the log text to
// expect, and a check on the record that comes out.
struct DamageCase {
    const char* what;
    std::string key;
    nlohmann::json value; ///< discarded: the key is removed
    const char* logLine;  ///< empty: nothing may be logged
    std::function<bool(const PlayerData&)> holds;
};

// GoogleTest finds this by its name and argument type, and prints the description for a parameter
// instead of its raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.what;
}

// The fixture already derives from a GoogleTest base, so just the parameter interface is added;
// TestWithParam would bring in a second base.
class DamagedField : public PlayerDataJsonTest, public ::testing::WithParamInterface<DamageCase> {};

const nlohmann::json kRemoved = nlohmann::json(nlohmann::json::value_t::discarded);

// Used with lengths on either side of the 25 skins: 30 entries to test cutting, 20 to test
// padding.
nlohmann::json BoolList(std::size_t length, bool value) {
    return nlohmann::json(std::vector<bool>(length, value));
}

TEST_P(DamagedField, LoadsToAValidRecordAndSaysWhy) {
    const DamageCase& c = GetParam();
    const nlohmann::json stored = StoredWith(c.key, c.value);
    // StoredWith makes a new record, which logs a line of its own, so the log is cleared between
    // building the input and reading it.
    ErrorLog::Clear();
    const std::shared_ptr<PlayerData> read = PlayerData::FromJson(stored);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(c.holds(*read));
    if (std::string_view(c.logLine).empty()) {
        EXPECT_TRUE(ErrorLog::Recent().empty()) << ErrorLog::Recent().front();
    } else {
        // A field gives one line however many problems it has. The three-entry dyesUnlocked list
        // holds a bad entry and is also too short, so its line names the first problem and ends in
        // "(and 1 more)".
        EXPECT_EQ(ErrorLog::Recent().size(), 1u);
        EXPECT_TRUE(ErrorLog::Contains(c.logLine))
            << (ErrorLog::Recent().empty() ? "" : ErrorLog::Recent().front());
    }
}

// Whole-number fields go by value, not by spelling: 3.0 is accepted as 3, 2.5 is refused. Numbers
// are not clamped into the field's type either: 1e12 for an int, or 300 and -1 for a uint8, give
// the default. The expected log text may be just a part of the line, as the bare "out of range"
// for -1.
INSTANTIATE_TEST_SUITE_P(
    PlayerDataJson, DamagedField,
    ::testing::Values(
        DamageCase{"missing key", "gold", kRemoved, "Bad record field gold: missing, default kept",
                   [](const PlayerData& r) { return r.gold == 0; }},
        DamageCase{"text for a number", "gold", "lots",
                   "Bad record field gold: finite number expected, default kept",
                   [](const PlayerData& r) { return r.gold == 0; }},
        DamageCase{"null, as a NaN is written", "gpsRaw", nullptr,
                   "Bad record field gpsRaw: finite number expected",
                   [](const PlayerData& r) { return r.gpsRaw == 0; }},
        DamageCase{"fraction for a whole number", "amber", 2.5,
                   "Bad record field amber: whole number expected",
                   [](const PlayerData& r) { return r.amber == 0; }},
        DamageCase{"whole number written with a point", "amber", 3.0, "",
                   [](const PlayerData& r) { return r.amber == 3; }},
        DamageCase{"beyond int", "amber", 1e12, "Bad record field amber: out of range",
                   [](const PlayerData& r) { return r.amber == 0; }},
        DamageCase{"beyond uint8", "numberNotationActive", 300,
                   "Bad record field numberNotationActive: out of range",
                   [](const PlayerData& r) { return r.numberNotationActive == 0; }},
        DamageCase{"negative for uint8", "regularEventSafetyCountNow", -1, "out of range",
                   [](const PlayerData& r) { return r.regularEventSafetyCountNow == 0; }},
        DamageCase{"unknown language", "languageActive", 32,
                   "Bad record field languageActive: out of range (0 to 31)",
                   [](const PlayerData& r) { return r.languageActive == Languages::English; }},
        DamageCase{"bool as a number", "vipStatus", 1, "Bad record field vipStatus: true or false expected",
                   [](const PlayerData& r) { return !r.vipStatus; }},
        DamageCase{"longer array", "skinUnlocked", BoolList(30, true),
                   "Bad record field skinUnlocked: 30 entries, the first 25 kept",
                   [](const PlayerData& r) {
                       // A new record has two skins unlocked, so 25 true entries must have come
                       // from the stored list.
                       return std::all_of(r.skinUnlocked.begin(), r.skinUnlocked.end(),
                                          [](bool b) { return b; });
                   }},
        DamageCase{"shorter array", "skinUnlocked", BoolList(20, true),
                   "Bad record field skinUnlocked: 20 entries, padded to 25 with defaults",
                   [](const PlayerData& r) {
                       // Index 19 is the last stored entry, 20 the first padded one and 24 the end
                       // of the array.
                       return r.skinUnlocked[19] && !r.skinUnlocked[20] && !r.skinUnlocked[24];
                   }},
        DamageCase{
            "bad entry in an array", "dyesUnlocked", nlohmann::json::parse(R"([false, "x", true])"),
            "Bad record field dyesUnlocked[1]: true or false expected, default kept (and 1 more)",
            [](const PlayerData& r) { return !r.dyesUnlocked[0] && r.dyesUnlocked[1] && r.dyesUnlocked[2]; }},
        DamageCase{
            "short row of a table", "upgrades",
            [] {
                nlohmann::json rows = nlohmann::json::array();
                for (int i = 0; i < 50; ++i) {
                    // Row 3 becomes the two-entry list [1,2], and the other 49 rows hold twenty
                    // fours.
                    rows.push_back(i == 3 ? nlohmann::json{1, 2} : nlohmann::json(std::vector<int>(20, 4)));
                }
                return rows;
            }(),
            "Bad record field upgrades[3]: 2 entries, padded to 20 with defaults",
            [](const PlayerData& r) {
                // Padding stays within the short row: row 3 keeps its 2 and continues with zeros,
                // and row 4 is still full of fours.
                return r.upgrades[3][1] == 2 && r.upgrades[3][2] == 0 && r.upgrades[4][19] == 4;
            }},
        DamageCase{"a row that is not a list", "achievements", nlohmann::json::array({true}),
                   "Bad record field achievements[0]: list expected, defaults kept (and 1 more)",
                   [](const PlayerData& r) { return !r.achievements[0][0]; }},
        DamageCase{"unreadable time stamp", "timeGameStarted", "yesterday",
                   "Bad record field timeGameStarted: date-time text expected, default kept",
                   [](const PlayerData& r) {
                       // The default of this field is not a fixed date but the moment the record
                       // is made, here the manual clock's time.
                       return r.timeGameStarted == DateTime::FromCivil(2026, 3, 14, 15, 9, 26);
                   }},
        DamageCase{"time stamp to the tick", "lastDailyDate", "2025-01-02T03:04:05.6789012", "",
                   [](const PlayerData& r) {
                       // The seven decimals are ticks, 10,000,000 to a second, so .6789012 adds
                       // 6,789,012 of them to the whole second.
                       return r.lastDailyDate.Ticks() ==
                              DateTime::FromCivil(2025, 1, 2, 3, 4, 5).Ticks() + 6'789'012;
                   }},
        DamageCase{"money stored as a number", "vipMoneyDollarsSpent", 104.95, "",
                   [](const PlayerData& r) { return r.vipMoneyDollarsSpent == *Decimal::Parse("104.95"); }},
        DamageCase{"money that is not an amount", "vipMoneyDollarsSpent", "a lot",
                   "Bad record field vipMoneyDollarsSpent: exact decimal amount expected",
                   [](const PlayerData& r) { return r.vipMoneyDollarsSpent == Decimal(); }},
        DamageCase{"fewer event timers than events", "eventTimers", nlohmann::json{5.5, 6}, "",
                   [](const PlayerData& r) {
                       // A short timer list is no damage: it grows to one timer for each event,
                       // with zeros at the end, and nothing is logged. The next case shows that a
                       // list longer than that is not cut.
                       return r.eventTimers.size() == fireflyEventCount && r.eventTimers[0] == 5.5f &&
                              r.eventTimers[8] == 0;
                   }},
        DamageCase{"more event timers than events", "eventTimers", nlohmann::json(std::vector<float>(12, 1)),
                   "", [](const PlayerData& r) { return r.eventTimers.size() == 12; }},
        DamageCase{"no zone at all", "zoneActiveAndHistory", nlohmann::json::array(),
                   "Record field zoneActiveAndHistory empty: zone 0 made active",
                   [](const PlayerData& r) { return r.zoneActiveAndHistory == std::vector<int>{0}; }},
        DamageCase{"zone history kept whole", "zoneActiveAndHistory", nlohmann::json{4, 0, 1, 2, 3}, "",
                   [](const PlayerData& r) {
                       // This list has no fixed length, so it is neither cut nor padded and its
                       // order must survive; an empty one, as in the case before, becomes {0}.
                       return r.zoneActiveAndHistory == std::vector<int>{4, 0, 1, 2, 3};
                   }},
        DamageCase{"old charts present", "statsPowerChartGpsRaw", nlohmann::json{1.5, 2.5}, "",
                   [](const PlayerData& r) {
                       return r.statsPowerChartGpsRaw == std::optional<std::vector<double>>({1.5, 2.5});
                   }},
        DamageCase{"short developer milestones", "debugGoldNotationReachedMinutes",
                   nlohmann::json(std::vector<double>(150, 2)),
                   "Bad record field debugGoldNotationReachedMinutes: 150 entries, padded to 200",
                   [](const PlayerData& r) {
                       // The optional is tested first because reading through an empty one is
                       // undefined. Entry 149 is the last one stored and 199 the last one padded.
                       return r.debugGoldNotationReachedMinutes &&
                              (*r.debugGoldNotationReachedMinutes)[149] == 2 &&
                              (*r.debugGoldNotationReachedMinutes)[199] == 0;
                   }},
        DamageCase{"empty reference for a text", "accountEmail", nullptr, "",
                   [](const PlayerData& r) { return r.accountEmail.empty(); }},
        DamageCase{"a key the record does not know", "futureField", 12, "",
                   [](const PlayerData& r) { return !r.ToJson().contains("futureField"); }}));

TEST_F(PlayerDataJsonTest, NumbersJsonCannotHoldCostOnlyTheirOwnFields) {
    // The text field holds the same words that stand for bad numbers elsewhere, and escaped quotes
    // too, so a repair that lost track of where a string ends would change it.
    nlohmann::json stored = StoredWith("accountEmail", "NaN 1e400 \"Infinity\"");
    stored["amber"] = 12;
    std::string text = stored.dump();
    // The literals are edited into the finished text because the JSON library writes a non-finite
    // double as null and could not produce them itself.
    for (const auto& [member, literal] :
         {std::pair{"\"gold\":0.0", "\"gold\":1e400"}, std::pair{"\"gpsRaw\":0.0", "\"gpsRaw\":NaN"},
          std::pair{"\"gpsFull\":0.0", "\"gpsFull\":-Infinity"},
          std::pair{"\"elixir\":0.0", "\"elixir\":1e-400"}}) {
        // The closing quote and colon in the search text keep "gold" from matching longer names
        // such as goldTotalLifetime.
        const std::size_t at = text.find(member);
        // If the writer ever formats a zero differently, the test stops here instead of calling
        // replace with npos, which would throw.
        ASSERT_NE(at, std::string::npos) << member;
        text.replace(at, std::string_view(member).size(), literal);
    }
    ErrorLog::Clear();
    const std::shared_ptr<PlayerData> read = PlayerData::FromJsonText(text);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->gold, 0);
    EXPECT_EQ(read->gpsRaw, 0);
    EXPECT_EQ(read->gpsFull, 0);
    // 1e-400 is well-formed JSON but smaller than a double can hold, so it comes out as 0.
    EXPECT_EQ(read->elixir, 0);
    // A sound number among the broken ones shows that the rest of the record is still read.
    EXPECT_EQ(read->amber, 12);
    EXPECT_EQ(read->accountEmail, "NaN 1e400 \"Infinity\""); // texts are never touched
    EXPECT_TRUE(ErrorLog::Contains("Bad record: numbers beyond range read as null"));
    EXPECT_TRUE(ErrorLog::Contains("Bad record field gold: finite number expected"));
    EXPECT_TRUE(ErrorLog::Contains("Bad record field gpsFull: finite number expected"));
}

TEST_F(PlayerDataJsonTest, ANonFiniteAmountIsWrittenAsNullAndReadAsTheDefault) {
    PlayerData record;
    // JSON has no infinity, so the amount leaves as null; the reader wants a finite number there
    // and falls back to 0, naming the field in the log.
    record.goldTotalLifetime = std::numeric_limits<double>::infinity();
    const std::shared_ptr<PlayerData> read = PlayerData::FromJsonText(record.ToJsonText());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->goldTotalLifetime, 0);
    EXPECT_TRUE(ErrorLog::Contains("Bad record field goldTotalLifetime"));
}

TEST_F(PlayerDataJsonTest, WhatIsNotARecordGivesNothing) {
    // The texts cover no input, plain words, well-formed JSON that is not an object, and an object
    // cut off before its closing brace.
    for (const char* text : {"", "not json", "[1, 2]", "42", "{\"gold\": 1", "null"}) {
        // Clearing in each round keeps one text's log line from satisfying the check for the next.
        ErrorLog::Clear();
        EXPECT_EQ(PlayerData::FromJsonText(text), nullptr) << text;
        EXPECT_TRUE(ErrorLog::Contains("Bad record")) << text;
    }
}

TEST_F(PlayerDataJsonTest, AnEmptyObjectIsANewRecordWithEveryKeyReported) {
    const std::shared_ptr<PlayerData> read = PlayerData::FromJsonText("{}");
    ASSERT_NE(read, nullptr);
    // The two records are made separately and still agree on their start times, because the manual
    // clock has not moved.
    EXPECT_TRUE(*read == PlayerData());
    // One line is expected per stored key, so a field that is read but not in kStoredRecordKeys,
    // or listed there but not read, upsets the count.
    EXPECT_EQ(ErrorLog::CountContaining("missing, default kept"), kStoredRecordKeys.size());
    EXPECT_EQ(ErrorLog::CountContaining("NEW SAVE"), 1u); // only the comparison record above
}

} // namespace
} // namespace vellomir
