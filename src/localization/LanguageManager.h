#pragma once

#include "localization/TranslationTable.h"

#include <string>
#include <string_view>

namespace vellomir {

/// Looks up every text the game builds in code, in the player's language, and turns the inline
/// tokens ("{[gold]}" and the like) into icons and fixed numbers.
class LanguageManager {
public:
    /// The texts of every language; the start of the game fills it from the i18n folder.
    static inline TranslationTable table;

    /// The text of `idKey` with its tokens replaced; "" (and a log line) when the key has no entry.
    static std::string GetTranslation(std::string_view idKey);
    /// Replaces every token, every time it occurs.
    static std::string CheckParameter(std::string text);
};

} // namespace vellomir
