/*
 * Checks how skins and dyes are read, from the shipped catalogue and from JSON texts in the tests,
 * and which complaints reach ErrorLog. ParseDyes does not fail outright on bad input: it returns
 * the entries before the first bad one.
 */
#include "customization/WardrobeCatalogue.h"

#include "support/QuietLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using WardrobeCatalogueTest = QuietLog;

TEST_F(WardrobeCatalogueTest, ReadsTheShippedWardrobe) {
    const WardrobeCatalogue wardrobe = WardrobeCatalogue::Shipped();
    ASSERT_GE(wardrobe.skins.size(), 2u);
    ASSERT_GE(wardrobe.dyes.size(), 3u);
    EXPECT_EQ(wardrobe.skins[1].framesFolder, "ninja/kasa/");
    EXPECT_EQ(wardrobe.dyes[0].colorA, Color::FromBytes(0x4E, 0x60, 0x9C)) << "dye 0 is the art's own cloth";
    EXPECT_TRUE(ErrorLog::Recent().empty());
}

TEST_F(WardrobeCatalogueTest, ABadEntryEndsTheListSoIndicesKeepTheirSavedFlags) {
    // An index must equal its place in the list. The second case has 2 where 1 is due, so one
    // entry is kept; in the third the bad colour comes first, so the good entry behind it is
    // dropped too.
    const struct {
        const char* text;
        std::size_t kept;
        const char* logged;
    } cases[] = {
        {R"({"dyes": [{"index": 0, "colorA": "#102030"}, {"index": 1, "colorA": "#A0B0C0"}]})", 2, nullptr},
        {R"({"dyes": [{"index": 0, "colorA": "#102030"}, {"index": 2, "colorA": "#A0B0C0"}]})", 1,
         "'index' must be 1"},
        {R"({"dyes": [{"index": 0, "colorA": "blue"}, {"index": 1, "colorA": "#A0B0C0"}]})", 0,
         "'colorA' must be written #RRGGBB"},
        {R"({"dyes": [{"index": 0, "colour": "#102030"}]})", 0, "colour"},
        {R"({"dyes": {}})", 0, "'dyes' must be a list"},
        {"not json", 0, "Bad dye catalogue"},
    };
    for (const auto& entry : cases) {
        // Cleared for each case, since a message left by an earlier one could satisfy or spoil
        // this check.
        ErrorLog::Clear();
        EXPECT_EQ(WardrobeCatalogue::ParseDyes(entry.text, "dyes.json").size(), entry.kept) << entry.text;
        if (entry.logged != nullptr) {
            EXPECT_TRUE(ErrorLog::Contains(entry.logged)) << entry.text;
        } else {
            EXPECT_TRUE(ErrorLog::Recent().empty()) << entry.text;
        }
    }
}

TEST_F(WardrobeCatalogueTest, ASkinsFramesFolderEndsInASlash) {
    const std::vector<Skin> skins = WardrobeCatalogue::ParseSkins(
        R"({"skins": [{"index": 0, "frames": "ninja/kage", "selectPose": "ninja/kage/select",
           "ropeHookSpawnPoint": [0.3, 1.1]}]})",
        "skins.json");
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0].framesFolder, "ninja/kage/");
}

} // namespace
} // namespace vellomir
