#pragma once

#include "core/Vocabulary.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vellomir {

/// Reads the fields of one catalogue entry, noting every problem with the entry's place, so that
/// an author sees at once what to mend ("Bad research entry (research.json, tier entry 3): ...").
/// An entry with any problem is left out by its catalogue.
class CatalogueEntryReader {
public:
    using json = nlohmann::json;

    /// `kind` names the sort of entry in the log lines ("research entry", "enemy template").
    CatalogueEntryReader(const json& object, std::string kind, std::string where);

    bool Ok() const { return ok_; }
    const std::string& where() const { return where_; }

    /// Keys that are not read here are typing mistakes: a misspelt field would silently default.
    void OnlyKeys(std::initializer_list<std::string_view> known);

    const json* Find(std::string_view key) const;
    /// The field, or nothing after noting that it is missing.
    const json* Require(std::string_view key);

    int Int(std::string_view key, int fallback, int min, int max, bool required = false);
    double Number(std::string_view key, double fallback, double min);
    /// A number that must be above `above` (a growth factor, a price power, a length).
    double NumberAbove(std::string_view key, double fallback, double above);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key);
    /// A text that must be there and not be empty.
    std::string RequiredString(std::string_view key);
    /// A list of `count` numbers ([x, y]), or nothing after noting the problem.
    bool Numbers(std::string_view key, float* values, int count, bool required);

    /// A name of a vocabulary; `required` entries must name one.
    template <class E> E Name(std::string_view key, E fallback, bool required) {
        const json* value = Find(key);
        if (value == nullptr) {
            if (required) {
                Problem("lacks '" + std::string(key) + "'");
            }
            return fallback;
        }
        const auto parsed = value->is_string() ? ParseVocabulary<E>(value->get<std::string>()) : std::nullopt;
        if (!parsed) {
            Problem("'" + std::string(key) + "' names nothing known: " + value->dump());
            return fallback;
        }
        return *parsed;
    }

    void Problem(const std::string& what);

private:
    const json& object_;
    std::string kind_;
    std::string where_;
    bool ok_ = true;
};

} // namespace vellomir
