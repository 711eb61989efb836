#pragma once

#include "core/EnumValueCount.h"

#include <array>
#include <string_view>

namespace vellomir {

/// The languages the game speaks. The number is what the record stores
/// (`PlayerData.languageActive`); the name is also the language's name in the translation tables.
enum class Languages {
    English = 0,
    Latvian = 1,
    German = 2,
    French = 3,
    Portuguese_br = 4,
    Japanese = 5,
    Korean = 6,
    Indonesian = 7,
    Russian = 8,
    Chinese_sim = 9,
    Swedish = 10,
    Norwegian = 11,
    Dutch = 12,
    Portuguese_pt = 13,
    Arabic = 14,
    Hindi = 15,
    Greek = 16,
    Vietnamese = 17,
    Thai = 18,
    Polish = 19,
    Romanian = 20,
    Spanish_latin = 21,
    Hungarian = 22,
    Finnish = 23,
    Italian = 24,
    Czech = 25,
    Turkish = 26,
    Bulgarian = 27,
    Spanish_castilian = 28,
    Chinese_trad = 29,
    Danish = 30,
    Ukrainian = 31,
};

template <> inline constexpr int enumValueCount<Languages> = 32;

/// Names by value, as the translation tables know them.
inline constexpr std::array<std::string_view, enumValueCount<Languages>> languageNames = {
    "English",
    "Latvian",
    "German",
    "French",
    "Portuguese_br",
    "Japanese",
    "Korean",
    "Indonesian",
    "Russian",
    "Chinese_sim",
    "Swedish",
    "Norwegian",
    "Dutch",
    "Portuguese_pt",
    "Arabic",
    "Hindi",
    "Greek",
    "Vietnamese",
    "Thai",
    "Polish",
    "Romanian",
    "Spanish_latin",
    "Hungarian",
    "Finnish",
    "Italian",
    "Czech",
    "Turkish",
    "Bulgarian",
    "Spanish_castilian",
    "Chinese_trad",
    "Danish",
    "Ukrainian",
};

/// The translation-table name of a language; empty for a value outside the list.
constexpr std::string_view LanguageName(Languages language) {
    const auto index = static_cast<int>(language);
    return index >= 0 && index < enumValueCount<Languages> ? languageNames[static_cast<std::size_t>(index)]
                                                           : std::string_view{};
}

} // namespace vellomir
