#include "localization/LanguageManager.h"

#include "engine/ErrorLog.h"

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
    std::optional<std::string> text = table.Lookup(idKey);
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

} // namespace vellomir
