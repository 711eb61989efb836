/*
 * Fills the shared translation table with two small languages and checks lookup, token replacement
 * and error logging through LanguageManager. The Runtime member is built before SetUp runs, so the
 * entries go into fresh state. The last test loads the shipped language files into a table of its
 * own instead.
 */
#include "localization/LanguageManager.h"

#include "engine/ErrorLog.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class LanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorLog::Clear();
        LanguageManager::state().table.SetLanguage("English",
                                                   {{"GENERAL.GOLD", "Gold {[gold]} and {[gold]}"},
                                                    {"GENERAL.EMPTY", ""},
                                                    {"STORE.DAILY", "{[amber]}{[dailyAmber]} daily"}});
        LanguageManager::state().table.SetLanguage("Latvian", {{"GENERAL.GOLD", "Zelts {[gold]}"}});
        ASSERT_TRUE(LanguageManager::state().table.SetCurrentLanguage("English"));
    }
    Runtime runtime; // every class's shared state, fresh for each test
};

TEST_F(LanguageManagerTest, ReplacesEveryTokenEveryTime) {
    EXPECT_EQ(LanguageManager::GetTranslation("GENERAL.GOLD"), "Gold <sprite=9> and <sprite=9>");
    // Neighbouring tokens are replaced separately: {[amber]} becomes the sprite tag and
    // {[dailyAmber]} the 3 right after it.
    EXPECT_EQ(LanguageManager::GetTranslation("STORE.DAILY"), "<sprite=8>3 daily");
    EXPECT_EQ(LanguageManager::CheckParameter("{[emerald]}/{[sapphire]}/{[ruby]}/{[diamond]}/{[ropeHook]}"),
              "5/10/20/50/5");
    // A token without a known value stays in the text as written.
    EXPECT_EQ(LanguageManager::CheckParameter("{[unknown]} stays"), "{[unknown]} stays");
}

TEST_F(LanguageManagerTest, AMissingKeyShowsNothingAndIsLoggedButAnEmptyEntryIsNot) {
    EXPECT_EQ(LanguageManager::GetTranslation("GENERAL.NOPE"), "");
    EXPECT_TRUE(ErrorLog::Contains("Bad translation id key (GENERAL.NOPE)"));
    // Both lookups return an empty string and only the log tells them apart, so the first error
    // has to be cleared before the second lookup.
    ErrorLog::Clear();
    EXPECT_EQ(LanguageManager::GetTranslation("GENERAL.EMPTY"), "");
    EXPECT_TRUE(ErrorLog::Recent().empty());
}

TEST_F(LanguageManagerTest, LooksUpInTheCurrentLanguageOnly) {
    ASSERT_TRUE(LanguageManager::state().table.SetCurrentLanguage("Latvian"));
    EXPECT_EQ(LanguageManager::GetTranslation("GENERAL.GOLD"), "Zelts <sprite=9>");
    // This key exists only in English, so the empty result shows that there is no fallback to
    // another language.
    EXPECT_EQ(LanguageManager::GetTranslation("STORE.DAILY"), "");
    EXPECT_FALSE(LanguageManager::state().table.SetCurrentLanguage("Klingon"));
    EXPECT_EQ(LanguageManager::state().table.CurrentLanguage(), "Latvian");
}

TEST(TranslationTable, EveryShippedTableIsReadable) {
    // There is no fixture here to clear the log, and an error left by an earlier test in the same
    // process would fail the last check.
    ErrorLog::Clear();
    TranslationTable table;
    table.LoadFolder(VELLOMIR_DEFAULT_ASSETS_DIR "/i18n");
    ASSERT_TRUE(table.SetCurrentLanguage("English"));
    EXPECT_EQ(table.Lookup("GENERAL.AWAYFOR"), "Away for");
    EXPECT_TRUE(ErrorLog::Recent().empty());
}

} // namespace
} // namespace vellomir
