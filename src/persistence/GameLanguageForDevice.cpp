/*
 * Maps the device's language to one of the game's languages, with the culture name as a second
 * source. The switch returns at once where the language settles the choice; the remaining cases
 * leave it and go through culture checks whose order matters, with English at the end. The culture
 * is compared in lower case, so "pt-BR" and "pt-br" count as the same.
 */
#include "persistence/GameLanguageForDevice.h"

#include <cctype>
#include <string>

namespace vellomir {

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char is needed: std::tolower is undefined for negative values other
        // than EOF, and a plain char above 127 can be negative.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

} // namespace

Languages GameLanguageForDevice(SystemLanguage language, std::string_view cultureName) {
    const std::string culture = LowerCase(cultureName);
    switch (language) {
    case SystemLanguage::bulgarian:
        return Languages::Bulgarian;
    case SystemLanguage::chinese:
    case SystemLanguage::chineseSimplified:
        return Languages::Chinese_sim;
    case SystemLanguage::chineseTraditional:
        return Languages::Chinese_trad;
    case SystemLanguage::czech:
        return Languages::Czech;
    case SystemLanguage::danish:
        return Languages::Danish;
    case SystemLanguage::dutch:
        return Languages::Dutch;
    case SystemLanguage::english:
        return Languages::English;
    case SystemLanguage::finnish:
        return Languages::Finnish;
    case SystemLanguage::french:
        return Languages::French;
    case SystemLanguage::german:
        return Languages::German;
    case SystemLanguage::greek:
        return Languages::Greek;
    case SystemLanguage::hungarian:
        return Languages::Hungarian;
    case SystemLanguage::indonesian:
        return Languages::Indonesian;
    case SystemLanguage::italian:
        return Languages::Italian;
    case SystemLanguage::japanese:
        return Languages::Japanese;
    case SystemLanguage::korean:
        return Languages::Korean;
    case SystemLanguage::latvian:
        return Languages::Latvian;
    case SystemLanguage::norwegian:
        return Languages::Norwegian;
    case SystemLanguage::polish:
        return Languages::Polish;
    case SystemLanguage::romanian:
        return Languages::Romanian;
    case SystemLanguage::russian:
        return Languages::Russian;
    case SystemLanguage::spanish:
        // Castilian for Spain ("es", "es-ES"); every region of the Americas reads Latin Spanish.
        return culture == "es" || culture == "es-es" ? Languages::Spanish_castilian
                                                     : Languages::Spanish_latin;
    case SystemLanguage::swedish:
        return Languages::Swedish;
    case SystemLanguage::thai:
        return Languages::Thai;
    case SystemLanguage::turkish:
        return Languages::Turkish;
    case SystemLanguage::ukrainian:
        return Languages::Ukrainian;
    case SystemLanguage::vietnamese:
        return Languages::Vietnamese;
    // These leave the switch for the culture checks below. There is no default case, so a compiler
    // can warn when a new SystemLanguage value is not handled here.
    case SystemLanguage::other:
    case SystemLanguage::arabic:
    case SystemLanguage::hindi:
    case SystemLanguage::portuguese:
        break;
    }
    if (culture == "pt-pt") {
        return Languages::Portuguese_pt;
    }
    if (culture == "pt-br") {
        return Languages::Portuguese_br;
    }
    // Has to come after the two exact cultures: "pt-BR" has already returned Portuguese_br, while
    // "pt" or "pt-AO" ends here as Portuguese_pt.
    if (language == SystemLanguage::portuguese) {
        return Languages::Portuguese_pt;
    }
    if (culture == "hi-in") {
        return Languages::Hindi;
    }
    // SystemLanguage::spanish has returned in the switch, so this serves a device that reports a
    // language such as `other` together with the culture "es".
    if (culture == "es") {
        return Languages::Spanish_castilian;
    }
    return Languages::English;
}

} // namespace vellomir
