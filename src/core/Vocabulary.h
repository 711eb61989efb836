#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

// Closed vocabularies whose values authors write by name in the catalogues (bonus types, enemy
// kinds, buy quantities). Each enumeration runs from 0 without gaps and lists its names once.

/// The written name of every value, indexed by the value; log lines show them.
template <class E> struct VocabularyNames;

/// Lists the names of enumeration `E` in value order, beside the enumeration.
#define VELLOMIR_VOCABULARY(E, ...)                                                                          \
    template <> struct VocabularyNames<E> {                                                                  \
        static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__});                        \
    }

/// The written name of a value; a value outside the vocabulary reads as its number.
template <class E> std::string VocabularyName(E value) {
    const auto& names = VocabularyNames<E>::names;
    const int number = static_cast<int>(value);
    if (number >= 0 && static_cast<std::size_t>(number) < names.size()) {
        return std::string(names[static_cast<std::size_t>(number)]);
    }
    return std::to_string(number);
}

/// The value of a written name (case-sensitive, as authored); nothing for an unknown name.
template <class E> std::optional<E> ParseVocabulary(std::string_view name) {
    const auto& names = VocabularyNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

/// How many values a vocabulary has (they run from 0 without gaps).
template <class E> constexpr int VocabularySize() {
    return static_cast<int>(VocabularyNames<E>::names.size());
}

} // namespace vellomir
