#pragma once

#include "core/Decimal.h"
#include "core/EnumValueCount.h"
#include "core/RecordJson.h"
#include "engine/DateTime.h"

#include <cstdint>
#include <limits>
#include <string>

namespace vellomir {

/// Gives every field of a record a value of its own, unlike its default and unlike its neighbours, with
/// the awkward cases of each kind: floats that have no short decimal form, doubles near the ends of the
/// range, time stamps with every tick digit in use, amounts with six decimals, texts that need escapes.
class RecordFill {
public:
    template <class T> void operator()(std::string_view, T& field) {
        ++fieldIndex_;
        Fill(field);
    }

private:
    template <class T> void Fill(T& value) {
        const std::uint64_t n = ++valueIndex_ + fieldIndex_ * 7919;
        if constexpr (std::is_same_v<T, bool>) {
            value = !value;
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(1 + n % (enumValueCount<T> - 1));
        } else if constexpr (std::is_integral_v<T>) {
            // Large values of the type, each different, never the default 0.
            const auto top = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
            value = static_cast<T>(top - n % (top / 2));
        } else if constexpr (std::is_same_v<T, float>) {
            value = (static_cast<float>(n) + 1.0f) / 3.0f + 30.0f;
        } else if constexpr (std::is_same_v<T, double>) {
            value = n % 2 == 0 ? 1.7e308 / static_cast<double>(n) : -0.1 * static_cast<double>(n) / 3.0;
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = "\"quoted\" \\ line\nbreak \xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80 #" + std::to_string(n);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            value = DateTime::FromTicks(638'000'000'000'000'000 + static_cast<std::int64_t>(n) * 1'234'567);
        } else if constexpr (std::is_same_v<T, Decimal>) {
            value = Decimal::FromUnits(1'234'567'890'123 + static_cast<std::int64_t>(n));
        } else if constexpr (record_json::IsOptional<T>::value) {
            value.emplace();
            Fill(*value);
        } else if constexpr (record_json::IsFixedArray<T>::value) {
            for (auto& entry : value) {
                Fill(entry);
            }
        } else if constexpr (record_json::IsList<T>::value) {
            // Lists take a length of their own, longer than any default.
            value.resize(value.size() + 3 + n % 5);
            for (std::size_t i = 0; i < value.size(); ++i) {
                typename T::value_type entry = value[i];
                Fill(entry);
                value[i] = entry;
            }
        } else {
            static_assert(sizeof(T) == 0, "a field kind the fill does not know");
        }
    }

    std::uint64_t fieldIndex_ = 0;
    std::uint64_t valueIndex_ = 0;
};

} // namespace vellomir
