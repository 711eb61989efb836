#pragma once

#include "core/Decimal.h"
#include "core/EnumValueCount.h"
#include "engine/DateTime.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vellomir {

/// Writing and tolerant reading of the records that are stored as JSON (the game-state record and the
/// device settings). A record lists its fields once, in `VisitFields(self, visit)`, and both directions
/// walk that list, so no field can be written but not read or the other way round.
///
/// Stored forms: numbers and booleans as themselves, time stamps as local ISO date-time text with seven
/// fraction digits, exact money amounts as decimal text, enumerations as their number, fixed arrays and
/// lists as JSON arrays (tables as arrays of rows), absent lists as null.
///
/// Reading starts from the record's defaults and never fails: a field that is missing or unusable keeps
/// its default; a fixed array of another length is padded with the defaults or cut; keys the record does
/// not know are ignored. Every such repair is written to the error log, one line per field.
namespace record_json {

template <class T> struct IsFixedArray : std::false_type {};
template <class T, std::size_t N> struct IsFixedArray<std::array<T, N>> : std::true_type {};
template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<std::vector<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> nlohmann::ordered_json Write(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return value.ToIso();
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return static_cast<double>(value); // every float is exactly a double, so it reads back unchanged
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (IsFixedArray<T>::value || IsList<T>::value) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const typename T::value_type& entry : value) {
            array.push_back(Write(entry));
        }
        return array;
    } else {
        return value;
    }
}

/// Where in a field a problem sits ("upgrades[3][4]"), built only when there is one to report.
struct Place {
    std::string_view field;
    std::vector<std::size_t> indices;

    std::string Text() const;
};

/// The repairs made to one field while it was read; logged as one line.
class Repairs {
public:
    void Add(const Place& place, std::string_view what);
    /// "Bad record field upgrades[3][4]: whole number expected, default kept (and 7 more)".
    void Log() const;

private:
    std::string first_;
    std::size_t more_ = 0;
};

/// Reads one value of a scalar kind; false (and why) when the stored value cannot stand for it.
bool ReadScalar(const nlohmann::json& stored, bool& out, std::string_view& why);
bool ReadScalar(const nlohmann::json& stored, float& out, std::string_view& why);
bool ReadScalar(const nlohmann::json& stored, double& out, std::string_view& why);
bool ReadScalar(const nlohmann::json& stored, std::string& out, std::string_view& why);
bool ReadScalar(const nlohmann::json& stored, DateTime& out, std::string_view& why);
bool ReadScalar(const nlohmann::json& stored, Decimal& out, std::string_view& why);
/// Whole numbers: integers, or numbers with nothing behind the point, inside the range of `Int`.
bool ReadWholeNumber(const nlohmann::json& stored, std::int64_t low, std::uint64_t high, std::int64_t& out,
                     std::string_view& why);

/// Parses the stored text of a record. Numbers JSON cannot hold (NaN, Infinity, 1e400), as other writers
/// leave them, are read as null, so that only their fields fall back to the default instead of the whole
/// record; that is logged. Nothing (logged) for text that is not JSON even then.
std::optional<nlohmann::json> ParseStoredText(std::string_view text, std::string_view recordName);

/// "Bad record: a JSON object expected" (or the settings record's name).
void LogNotAnObject(std::string_view recordName);

template <class Json, class T> void Read(const Json& stored, T& out, Place& place, Repairs& repairs);

template <class Json, class T, std::size_t N>
void ReadFixedArray(const Json& stored, std::array<T, N>& out, Place& place, Repairs& repairs) {
    if (!stored.is_array()) {
        repairs.Add(place, "list expected, defaults kept");
        return;
    }
    const std::size_t kept = std::min(stored.size(), N);
    for (std::size_t i = 0; i < kept; ++i) {
        place.indices.push_back(i);
        Read(stored[i], out[i], place, repairs);
        place.indices.pop_back();
    }
    if (stored.size() > N) {
        repairs.Add(place,
                    std::to_string(stored.size()) + " entries, the first " + std::to_string(N) + " kept");
    } else if (stored.size() < N) {
        repairs.Add(place, std::to_string(stored.size()) + " entries, padded to " + std::to_string(N) +
                               " with defaults");
    }
}

template <class Json, class T>
void ReadList(const Json& stored, std::vector<T>& out, Place& place, Repairs& repairs) {
    if (!stored.is_array()) {
        repairs.Add(place, "list expected, default kept");
        return;
    }
    std::vector<T> list;
    list.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        T entry{};
        place.indices.push_back(i);
        Read(stored[i], entry, place, repairs);
        place.indices.pop_back();
        list.push_back(entry);
    }
    out = std::move(list);
}

template <class Json, class T> void Read(const Json& stored, T& out, Place& place, Repairs& repairs) {
    std::string_view why;
    if constexpr (IsFixedArray<T>::value) {
        ReadFixedArray(stored, out, place, repairs);
    } else if constexpr (IsList<T>::value) {
        ReadList(stored, out, place, repairs);
    } else if constexpr (IsOptional<T>::value) {
        if (stored.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type value{};
        if (out) {
            value = *out;
        }
        Read(stored, value, place, repairs);
        out = std::move(value);
    } else if constexpr (std::is_enum_v<T>) {
        std::int64_t number = 0;
        if (ReadWholeNumber(stored, 0, enumValueCount<T> - 1, number, why)) {
            out = static_cast<T>(number);
        } else {
            repairs.Add(place, std::string(why) + " (0 to " + std::to_string(enumValueCount<T> - 1) +
                                   "), default kept");
        }
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        std::int64_t number = 0;
        if (ReadWholeNumber(stored, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), number,
                            why)) {
            out = static_cast<T>(number);
        } else {
            repairs.Add(place, std::string(why) + ", default kept");
        }
    } else {
        // Scalars are read through the plain JSON type; an ordered object converts cheaply at this size.
        bool read = false;
        if constexpr (std::is_same_v<Json, nlohmann::json>) {
            read = ReadScalar(stored, out, why);
        } else {
            read = ReadScalar(nlohmann::json(stored), out, why);
        }
        if (!read) {
            repairs.Add(place, std::string(why) + ", default kept");
        }
    }
}

/// The visitor that reads each field of a record from a stored JSON object.
template <class Json> class FieldReader {
public:
    explicit FieldReader(const Json& object) : object_(object) {}

    template <class T> void operator()(std::string_view name, T& field) {
        Place place{name, {}};
        Repairs repairs;
        const auto stored = object_.find(name);
        if (stored == object_.end()) {
            repairs.Add(place, "missing, default kept");
        } else {
            Read(*stored, field, place, repairs);
        }
        repairs.Log();
    }

private:
    const Json& object_;
};

/// The visitor that writes each field of a record into a JSON object, in the order of the list.
class FieldWriter {
public:
    explicit FieldWriter(nlohmann::ordered_json& object) : object_(object) {}

    template <class T> void operator()(std::string_view name, const T& field) {
        object_.emplace(std::string(name), Write(field));
    }

private:
    nlohmann::ordered_json& object_;
};

/// The record as a JSON object, one member per field in the order of its field list.
template <class Record> nlohmann::ordered_json WriteRecord(const Record& record) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    Record::VisitFields(record, FieldWriter(object));
    return object;
}

/// Overwrites the record's fields with the stored ones; false (logged) when `stored` is not an object.
template <class Json, class Record>
bool ReadRecord(const Json& stored, Record& record, std::string_view recordName) {
    if (!stored.is_object()) {
        LogNotAnObject(recordName);
        return false;
    }
    Record::VisitFields(record, FieldReader<Json>(stored));
    return true;
}

} // namespace record_json

} // namespace vellomir
