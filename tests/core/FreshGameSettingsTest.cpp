#include "core/AssetFile.h"
#include "core/GameSettings.h"
#include "core/NumberFormatting.h"
#include "engine/Runtime.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class FreshGameSettings : public QuietLog {};

// What one game chose (the region's separator, its content folder, its settings) is that game's alone.
TEST_F(FreshGameSettings, ANewRuntimeForgetsWhatTheLastGameChose) {
    const std::string installedFolder = AssetsFolder();
    const std::string shippedSaveKey = GameSettings::Active().saveKey;
    {
        Runtime earlier;
        NumberFormatting::SetDecimalSeparator(",");
        SetAssetsFolder("/elsewhere/content");
        GameSettings chosen;
        chosen.saveKey = "OTHERKEY";
        GameSettings::SetActive(chosen);
        ASSERT_EQ(NumberFormatting::DecimalSeparator(), ",");
        ASSERT_EQ(AssetsFolder(), "/elsewhere/content");
        ASSERT_EQ(GameSettings::Active().saveKey, "OTHERKEY");
    }
    Runtime fresh;
    EXPECT_EQ(NumberFormatting::DecimalSeparator(), ".");
    EXPECT_EQ(AssetsFolder(), installedFolder);
    EXPECT_EQ(GameSettings::Active().saveKey, shippedSaveKey);
    EXPECT_EQ(NumberFormatting::GetNoationScientific(12345), "1.23e04");
}

// A tool that reads saves runs no game: it still formats, finds the content and knows the save key.
TEST_F(FreshGameSettings, WithNoGameTheInstalledDefaultsHold) {
    ASSERT_FALSE(Runtime::Exists());
    EXPECT_EQ(NumberFormatting::DecimalSeparator(), ".");
    EXPECT_EQ(AssetsFolder(), VELLOMIR_DEFAULT_ASSETS_DIR);
    EXPECT_EQ(GameSettings::Active().saveKey.size(), GameSettings::kSaveKeyCharacters);
}

} // namespace
} // namespace vellomir
