/*
 * Maps POSIX locale texts to a language and a culture name, and checks that a fixed device can
 * stand in for the environment. The two results are worked out separately, so a language outside
 * the list can still have a culture name.
 */
#include "platform/DeviceLanguage.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

struct LocaleCase {
    const char* locale;
    SystemLanguage language;
    const char* culture;
};

// The encoding after a dot and the modifier after an at sign are dropped, and the underscore
// becomes a hyphen: de_DE@euro gives de-DE. For Chinese the region picks the script. C and POSIX
// count as English without a culture, while an empty text is other.
TEST(EnvironmentDeviceLanguage, ReadsPosixLocaleTexts) {
    const LocaleCase cases[] = {
        {"pt_BR.UTF-8", SystemLanguage::portuguese, "pt-BR"},
        {"pt_PT", SystemLanguage::portuguese, "pt-PT"},
        {"es_ES.UTF-8", SystemLanguage::spanish, "es-ES"},
        {"es", SystemLanguage::spanish, "es"},
        {"de_DE@euro", SystemLanguage::german, "de-DE"},
        {"zh_TW.UTF-8", SystemLanguage::chineseTraditional, "zh-TW"},
        {"zh_HK", SystemLanguage::chineseTraditional, "zh-HK"},
        {"zh_CN.GB18030", SystemLanguage::chineseSimplified, "zh-CN"},
        {"zh", SystemLanguage::chinese, "zh"},
        {"nb_NO.UTF-8", SystemLanguage::norwegian, "nb-NO"},
        {"hi_IN", SystemLanguage::hindi, "hi-IN"},
        {"he_IL.UTF-8", SystemLanguage::other, "he-IL"},
        {"C", SystemLanguage::english, ""},
        {"C.UTF-8", SystemLanguage::english, ""},
        {"POSIX", SystemLanguage::english, ""},
        {"", SystemLanguage::other, ""},
        {"@@@", SystemLanguage::other, ""},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(EnvironmentDeviceLanguage::LanguageOf(c.locale), c.language) << c.locale;
        EXPECT_EQ(EnvironmentDeviceLanguage::CultureNameOf(c.locale), c.culture) << c.locale;
    }
}

TEST(DeviceLanguage, AFixedLanguageReplacesTheEnvironmentUntilCleared) {
    const FixedDeviceLanguage latvian(SystemLanguage::latvian, "lv-LV");
    DeviceLanguage::SetDevice(&latvian);
    EXPECT_EQ(DeviceLanguage::Device().Language(), SystemLanguage::latvian);
    EXPECT_EQ(DeviceLanguage::Device().CultureName(), "lv-LV");
    // The device is held by pointer, so it must be cleared before latvian goes out of scope.
    DeviceLanguage::SetDevice(nullptr);
    // Addresses are compared because the environment's own language may be anything on the machine
    // running the test.
    EXPECT_NE(&DeviceLanguage::Device(), static_cast<const DeviceLanguage*>(&latvian));
}

} // namespace
} // namespace vellomir
