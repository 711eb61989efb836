#pragma once

#include "core/Languages.h"
#include "engine/ClassStates.h"
#include "localization/TranslationTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// Looks up every text the game builds in code, in the player's language, and turns the inline
/// tokens ("{[gold]}" and the like) into icons and fixed numbers.
class LanguageManager {
public:
    /// The text of `idKey` with its tokens replaced; "" (and a log line) when the key has no entry.
    static std::string GetTranslation(std::string_view idKey);
    /// The same from another table (texts needed where no game runs, such as the refusal of a second copy).
    static std::string GetTranslation(const TranslationTable& from, std::string_view idKey);
    /// Replaces every token, every time it occurs.
    static std::string CheckParameter(std::string text);

    /// Owned by the live runtime (`state()`); it lasts the whole run of the game.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// The texts of every language; the start of the game fills it from the i18n folder.
        TranslationTable table;
        /// Real language changes in this run (read by an achievement).
        int achMultilingualTimes = 0;
    };
    static State& state();

    /// Makes `languageNew` the record's language and the tables' (English when the tables lack it); false
    /// when it already is the language, and nothing changes. The caller then rebuilds every screen.
    static bool ChangeLanguage(Languages languageNew);
    /// The languages whose tables the game has, in the order of `Languages`.
    static std::vector<Languages> OfferedLanguages();
};

} // namespace vellomir
