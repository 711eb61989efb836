/*
 * Gives QtDeviceLanguage fixed locale names and compares the game language and culture text it
 * makes of each, so the result does not hang on the machine's own locale.
 */
#include "platform/QtDeviceLanguage.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(QtDeviceLanguage, ReadsTheLanguageAndCultureOfTheLocale) {
    const struct {
        const char* locale;
        SystemLanguage language;
        const char* culture;
    } cases[] = {
        {"pt_BR", SystemLanguage::portuguese, "pt-BR"},
        {"de_DE", SystemLanguage::german, "de-DE"},
        {"zh_CN", SystemLanguage::chineseSimplified, "zh-CN"},
        {"zh_TW", SystemLanguage::chineseTraditional, "zh-TW"},
        {"zh_HK", SystemLanguage::chineseTraditional, "zh-HK"},
        {"nb_NO", SystemLanguage::norwegian, "nb-NO"},
        {"sw_KE", SystemLanguage::other, "sw-KE"},
        {"C", SystemLanguage::english, ""},
    };
    // The territory decides between the two Chinese scripts, and a language that maps to other
    // still keeps its culture, as sw_KE gives sw-KE.
    for (const auto& entry : cases) {
        const QtDeviceLanguage device{QLocale(QString::fromLatin1(entry.locale))};
        EXPECT_EQ(device.Language(), entry.language) << entry.locale;
        EXPECT_EQ(device.CultureName(), entry.culture) << entry.locale;
    }
}

} // namespace
} // namespace vellomir
