/*
 * Runs GameLanguageForDevice over a table of device languages and culture names and compares the
 * language picked. The device language leads, the culture chooses between two variants of one
 * language or stands in when the device language is other, and English is what remains when
 * nothing fits.
 */
#include "persistence/GameLanguageForDevice.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

struct LanguageCase {
    SystemLanguage device;
    // Letter case does not matter: "PT-PT" and "pt-br" find their variants. It may be empty, which
    // is not the same as a bare language: for Spanish, "es" gives the Castilian variant but "" the
    // Latin American one.
    const char* culture;
    Languages expected;
};

TEST(GameLanguageForDevice, PicksTheLanguageABrandNewPlayerStartsIn) {
    // The rows hold the less obvious choices. For Portuguese only the region BR leads to the
    // Brazilian variant, so "pt-AO" and "" both give the other one. Hindi is picked for "hi-IN"
    // but a bare "hi" falls back to English.
    const LanguageCase cases[] = {
        {SystemLanguage::german, "de-DE", Languages::German},
        {SystemLanguage::chinese, "zh", Languages::Chinese_sim},
        {SystemLanguage::chineseSimplified, "zh-CN", Languages::Chinese_sim},
        {SystemLanguage::chineseTraditional, "zh-TW", Languages::Chinese_trad},
        {SystemLanguage::norwegian, "nb-NO", Languages::Norwegian},
        {SystemLanguage::ukrainian, "uk-UA", Languages::Ukrainian},
        {SystemLanguage::vietnamese, "vi-VN", Languages::Vietnamese},
        {SystemLanguage::spanish, "es", Languages::Spanish_castilian},
        {SystemLanguage::spanish, "es-ES", Languages::Spanish_castilian},
        {SystemLanguage::spanish, "es-MX", Languages::Spanish_latin},
        {SystemLanguage::spanish, "", Languages::Spanish_latin},
        {SystemLanguage::portuguese, "pt-BR", Languages::Portuguese_br},
        {SystemLanguage::portuguese, "PT-PT", Languages::Portuguese_pt},
        {SystemLanguage::portuguese, "pt-AO", Languages::Portuguese_pt},
        {SystemLanguage::portuguese, "", Languages::Portuguese_pt},
        {SystemLanguage::hindi, "hi-IN", Languages::Hindi},
        {SystemLanguage::hindi, "hi", Languages::English},
        {SystemLanguage::arabic, "ar-EG", Languages::English},
        {SystemLanguage::other, "es", Languages::Spanish_castilian},
        {SystemLanguage::other, "pt-br", Languages::Portuguese_br},
        {SystemLanguage::other, "", Languages::English},
    };
    for (const LanguageCase& c : cases) {
        // EXPECT lets the loop go on after a mismatch, so the row is printed to tell which one
        // failed.
        EXPECT_EQ(GameLanguageForDevice(c.device, c.culture), c.expected)
            << static_cast<int>(c.device) << " " << c.culture;
    }
}

} // namespace
} // namespace vellomir
