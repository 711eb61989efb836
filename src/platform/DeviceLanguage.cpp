/*
 * Derives the player's language and culture name from locale text. The environment reader fetches
 * that text again on each call, and both lookups cut it up with the same splitter, so they agree
 * on what is language and what is region. A replacement set by the caller takes the place of the
 * environment reader until null is set.
 */
#include "platform/DeviceLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace vellomir {

namespace {

// Not owned: whoever sets it must keep the object alive until it is replaced or reset. Null
// selects the environment reader.
const DeviceLanguage* deviceLanguage = nullptr;

// ISO 639-1 codes of the languages the game tells apart; Chinese is settled by its region.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 29> kLanguageCodes = {{
    {"ar", SystemLanguage::arabic},     {"bg", SystemLanguage::bulgarian}, {"cs", SystemLanguage::czech},
    {"da", SystemLanguage::danish},     {"nl", SystemLanguage::dutch},     {"en", SystemLanguage::english},
    {"fi", SystemLanguage::finnish},    {"fr", SystemLanguage::french},    {"de", SystemLanguage::german},
    {"el", SystemLanguage::greek},      {"hi", SystemLanguage::hindi},     {"hu", SystemLanguage::hungarian},
    {"id", SystemLanguage::indonesian}, {"it", SystemLanguage::italian},   {"ja", SystemLanguage::japanese},
    {"ko", SystemLanguage::korean},     {"lv", SystemLanguage::latvian},   {"nb", SystemLanguage::norwegian},
    {"nn", SystemLanguage::norwegian},  {"no", SystemLanguage::norwegian}, {"pl", SystemLanguage::polish},
    {"pt", SystemLanguage::portuguese}, {"ro", SystemLanguage::romanian},  {"ru", SystemLanguage::russian},
    {"es", SystemLanguage::spanish},    {"sv", SystemLanguage::swedish},   {"th", SystemLanguage::thai},
    {"tr", SystemLanguage::turkish},    {"uk", SystemLanguage::ukrainian},
}};

struct LocaleParts {
    std::string language; // lower case
    std::string region;   // upper case
    std::string modifier; // lower case, after '@'
};

// Cuts a locale text into its parts and normalises their case, so later comparisons can be exact.
// "zh_TW.UTF-8" gives "zh" and "TW", the region ending at the dot; "de_DE@euro" also gives the
// modifier "euro". Parts that are absent stay empty.
LocaleParts Split(std::string_view locale) {
    LocaleParts parts;
    std::size_t at = 0;
    // The cast to unsigned char is needed because isalpha and its relatives are undefined for
    // negative values, which a plain char can hold for non-ASCII bytes.
    while (at < locale.size() && std::isalpha(static_cast<unsigned char>(locale[at]))) {
        parts.language += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[at++])));
    }
    if (at < locale.size() && (locale[at] == '_' || locale[at] == '-')) {
        ++at;
        // Digits are accepted too, so a numeric region such as the one in "es_419" is kept. A
        // second hyphen ends the region: "zh-Hant-TW" gives "HANT".
        while (at < locale.size() && std::isalnum(static_cast<unsigned char>(locale[at]))) {
            parts.region += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[at++])));
        }
    }
    if (const std::size_t modifier = locale.find('@'); modifier != std::string_view::npos) {
        for (const char c : locale.substr(modifier + 1)) {
            parts.modifier += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return parts;
}

// Covers variants with an encoding such as "C.UTF-8", which would otherwise be split into the
// unknown language "c".
bool IsPosixDefault(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

} // namespace

const DeviceLanguage& DeviceLanguage::Device() {
    static const EnvironmentDeviceLanguage environment;
    return deviceLanguage != nullptr ? *deviceLanguage : environment;
}

void DeviceLanguage::SetDevice(const DeviceLanguage* language) {
    deviceLanguage = language;
}

SystemLanguage EnvironmentDeviceLanguage::Language() const {
    return LanguageOf(LocaleText());
}

std::string EnvironmentDeviceLanguage::CultureName() const {
    return CultureNameOf(LocaleText());
}

std::string EnvironmentDeviceLanguage::LocaleText() {
    // The order is the POSIX precedence, LC_ALL overriding the rest. A variable set to an empty
    // text is passed over like an unset one.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

SystemLanguage EnvironmentDeviceLanguage::LanguageOf(std::string_view locale) {
    if (IsPosixDefault(locale)) {
        return SystemLanguage::english;
    }
    const LocaleParts parts = Split(locale);
    if (parts.language == "zh") {
        // These regions, or the script given as region or modifier, select the traditional script.
        // This must come before the check for an empty region, since "zh@hant" has no region.
        if (parts.region == "TW" || parts.region == "HK" || parts.region == "MO" || parts.region == "HANT" ||
            parts.modifier == "hant") {
            return SystemLanguage::chineseTraditional;
        }
        // A bare "zh" leaves the script open; other regions, "CN" or "SG" for example, count as
        // simplified.
        return parts.region.empty() ? SystemLanguage::chinese : SystemLanguage::chineseSimplified;
    }
    for (const auto& [code, language] : kLanguageCodes) {
        if (parts.language == code) {
            return language;
        }
    }
    return SystemLanguage::other;
}

std::string EnvironmentDeviceLanguage::CultureNameOf(std::string_view locale) {
    if (IsPosixDefault(locale)) {
        return {};
    }
    const LocaleParts parts = Split(locale);
    // The hyphen is added only with a region: "pt_BR.UTF-8" becomes "pt-BR", while "fr" stays
    // "fr".
    return parts.region.empty() ? parts.language : parts.language + "-" + parts.region;
}

} // namespace vellomir
