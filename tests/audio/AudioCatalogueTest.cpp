/*
 * Tests the audio catalogue in two ways: the shipped file must cover the sounds, coins and zone
 * themes the game asks for, and small hand-written JSON texts must be accepted or refused entry by
 * entry. Complaints go to the shared ErrorLog, which the tests read next to what Find returns.
 */
#include "audio/AudioCatalogue.h"

#include "audio/Sound.h"
#include "core/AssetFile.h"
#include "engine/Runtime.h"
#include "runner/StageCatalogue.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace vellomir {
namespace {

class AudioCatalogueTest : public QuietLog {};

TEST_F(AudioCatalogueTest, EverySoundTheGameNamesHasAShippedClip) {
    const AudioCatalogue catalogue = AudioCatalogue::Load(AudioCatalogue::DefaultPath());
    std::vector<std::string> names;
    for (int sound = 0; sound < VocabularySize<Sound>(); ++sound) {
        // A sound without a clip name has nothing to look up, so it is skipped.
        if (const std::string_view clip = SoundClipName(static_cast<Sound>(sound)); !clip.empty()) {
            names.emplace_back(clip);
        }
    }
    // These containers are added by name because the loop over Sound is not relied on to yield
    // them.
    for (const char* coin : {"coinCoinBase", "coinCoinEnd", "coinEmerald", "coinSapphire", "coinRuby",
                             "coinDiamond", "musicChallenge"}) {
        names.emplace_back(coin);
    }
    const StageCatalogue stage = StageCatalogue::Load(StageCatalogue::DefaultPath());
    // With no zones the loop below would add no theme, and the test would pass without having
    // checked one.
    ASSERT_FALSE(stage.zones.empty());
    for (const auto& zone : stage.zones) {
        names.push_back(zone.music);
    }
    for (const std::string& name : names) {
        const SFXContainer* container = catalogue.Find(name);
        // Stops the test at the first missing name, because the next two lines dereference the
        // pointer.
        ASSERT_NE(container, nullptr) << name;
        EXPECT_FALSE(container->sound.empty()) << name;
        EXPECT_GT(container->length, 0.0f) << name;
    }
    // Covers both loads above: neither the audio nor the stage catalogue may have logged anything.
    EXPECT_TRUE(ErrorLog::Recent().empty());
}

TEST_F(AudioCatalogueTest, ShippedThemesLoopLongEnoughAndEffectsStayShort) {
    const AudioCatalogue catalogue = AudioCatalogue::Load(AudioCatalogue::DefaultPath());
    EXPECT_GE(catalogue.Find("zoneBambooGrove")->length, 30.0f);
    EXPECT_LE(catalogue.Find("zoneBambooGrove")->length, 60.0f);
    EXPECT_LE(catalogue.Find("abilityKatanaSlash")->length, 1.0f);
    // The dip under the jingle lasts as long as the jingle itself.
    EXPECT_GT(catalogue.Find("uiAchievementEarn")->length, 0.5f);
}

struct BadEntry {
    const char* entry;
    const char* logged;
};

TEST_F(AudioCatalogueTest, BadEntriesAreLoggedAndLeftOutAndAMissingFileKeepsNoClip) {
    testing::TemporaryFolder assets;
    testing::WriteWholeFile(assets / "here.ogg", "clip");
    Runtime game; // whose content folder the catalogue reads
    // Clip files are looked up in this folder, so here.ogg exists for the entries below and a
    // refusal comes from the entry's own fields.
    SetAssetsFolder(assets.Path().string());
    const BadEntry cases[] = {
        {R"({"volume": 0.5, "length": 1})", "lacks 'file'"},
        {R"({"file": "here.ogg", "volume": 1.5, "length": 1})", "'volume' must be at most 1"},
        {R"({"file": "here.ogg", "volume": -1, "length": 1})", "'volume' must be a number of at least 0"},
        {R"({"file": "here.ogg", "length": 0})", "'length' must be a number above 0"},
        {R"({"file": "here.ogg"})", "lacks 'length'"},
        {R"({"file": "here.ogg", "length": 1, "loud": 1})", "loud"},
    };
    for (const BadEntry& bad : cases) {
        // Every row expects the same "Bad audio entry" prefix, so a message left from the row
        // before would satisfy the check.
        ErrorLog::Clear();
        const AudioCatalogue catalogue =
            AudioCatalogue::Parse(std::string(R"({"clips": {"x": )") + bad.entry + "}}", "audio.json");
        EXPECT_EQ(catalogue.Find("x"), nullptr) << bad.entry;
        EXPECT_TRUE(ErrorLog::Contains("Bad audio entry (audio.json, x)")) << bad.entry;
        EXPECT_TRUE(ErrorLog::Contains(bad.logged)) << bad.entry;
    }
    ErrorLog::Clear();
    const AudioCatalogue catalogue = AudioCatalogue::Parse(
        R"({"clips": {"gone": {"file": "gone.ogg", "length": 1}, "here": {"file": "here.ogg", "length": 1}}})",
        "audio.json");
    // A well-formed entry whose file is absent keeps its container with an empty sound, whereas a
    // malformed entry yields no container at all. Neither entry gives a volume, so that field may
    // be left out, unlike the length.
    ASSERT_NE(catalogue.Find("gone"), nullptr);
    EXPECT_TRUE(catalogue.Find("gone")->sound.empty());
    EXPECT_TRUE(ErrorLog::Contains("no such file: gone.ogg"));
    EXPECT_EQ(catalogue.Find("here")->sound, "here.ogg");
}

} // namespace
} // namespace vellomir
