/*
 * Fetches texts by key from the translation table and swaps their inline tokens for sprite tags or
 * fixed numbers. GetTranslation passes what it finds through CheckParameter, so callers get
 * finished text. The table and the count of language changes live in the runtime's state, while
 * the chosen language is also kept in the player's data, and ChangeLanguage updates both.
 */
#include "localization/LanguageManager.h"

#include "core/Data.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"

#include <array>
#include <utility>

namespace vellomir {

namespace {

// No token is part of another, so the order of replacement does not matter.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kTokens = {{
    {"{[gps]}", "<sprite=10>"},
    {"{[coin]}", "<sprite=0>"},
    {"{[gold]}", "<sprite=9>"},
    {"{[research]}", "<sprite=5>"},
    {"{[elixir]}", "<sprite=6>"},
    {"{[ad]}", "<sprite=7>"},
    {"{[amber]}", "<sprite=8>"},
    {"{[building]}", "<sprite=13>"},
    {"{[key]}", "<sprite=11>"},
    {"{[star]}", "<sprite=12>"},
    {"{[dailyAmber]}", "3"},
    {"{[dailyKey]}", "1"},
    {"{[emerald]}", "5"},
    {"{[sapphire]}", "10"},
    {"{[ruby]}", "20"},
    {"{[diamond]}", "50"},
    {"{[ropeHook]}", "5"},
    {"{[shurikenVortex]}", "5"},
}};

} // namespace

std::string LanguageManager::GetTranslation(std::string_view idKey) {
    return GetTranslation(state().table, idKey);
}

std::string LanguageManager::GetTranslation(const TranslationTable& from, std::string_view idKey) {
    std::optional<std::string> text = from.Lookup(idKey);
    if (!text) {
        ErrorLog::Write("Bad translation id key (" + std::string(idKey) + ")");
        return {};
    }
    return CheckParameter(std::move(*text));
}

std::string LanguageManager::CheckParameter(std::string text) {
    for (const auto& [token, replacement] : kTokens) {
        for (std::size_t at = text.find(token); at != std::string::npos;
             at = text.find(token, at + replacement.size())) {
            text.replace(at, token.size(), replacement);
        }
    }
    return text;
}

// The table must be filled and given a current language before lookups through it can find
// anything.
LanguageManager::State& LanguageManager::state() {
    return Runtime::State<State>();
}

bool LanguageManager::ChangeLanguage(Languages languageNew) {
    // Player data must be loaded before this is called, as it is dereferenced without a check.
    PlayerData& data = *Data::data();
    if (languageNew == data.languageActive) {
        return false;
    }
    ++state().achMultilingualTimes;
    data.languageActive = languageNew;
    // The enum value serves as the index into languageNames, so both must keep the same order. The
    // names must also match those the table was loaded under.
    if (!state().table.OffersLanguage(languageNames[static_cast<std::size_t>(languageNew)])) {
        data.languageActive = Languages::English;
    }
    // Reads the language back from the record, so the table gets English too when the wanted one
    // was not offered.
    state().table.SetCurrentLanguage(languageNames[static_cast<std::size_t>(data.languageActive)]);
    return true;
}

std::vector<Languages> LanguageManager::OfferedLanguages() {
    std::vector<Languages> offered;
    for (std::size_t index = 0; index < languageNames.size(); ++index) {
        if (state().table.OffersLanguage(languageNames[index])) {
            offered.push_back(static_cast<Languages>(index));
        }
    }
    return offered;
}

} // namespace vellomir
