/*
 * Reads typed fields out of one JSON object and turns wrong input into log lines instead of
 * exceptions. The typed getters look a field up through Find or Require, check its type and range,
 * and return the fallback or an empty value when it is absent or bad. Faults go through Problem,
 * which clears a flag that nothing sets again, so a caller can read all fields first and ask Ok
 * once at the end.
 */
#include "core/CatalogueEntryReader.h"

#include "engine/ErrorLog.h"

#include <cmath>
#include <sstream>

namespace vellomir {

namespace {

// Stream formatting keeps limits short in messages: 0 prints as "0", where std::to_string would
// give "0.000000".
std::string Text(double number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

} // namespace

// The JSON object is held by reference and must outlive the reader. A value that is not an object
// is reported once here; the lookups then find nothing and stay silent about it.
CatalogueEntryReader::CatalogueEntryReader(const json& object, std::string kind, std::string where)
    : object_(object), kind_(std::move(kind)), where_(std::move(where)) {
    if (!object_.is_object()) {
        Problem("is not an object");
    }
}

void CatalogueEntryReader::OnlyKeys(std::initializer_list<std::string_view> known) {
    if (!object_.is_object()) {
        return;
    }
    for (const auto& [key, value] : object_.items()) {
        bool listed = false;
        for (std::string_view name : known) {
            listed = listed || key == name;
        }
        if (!listed) {
            Problem("has an unknown field '" + key + "'");
        }
    }
}

const CatalogueEntryReader::json* CatalogueEntryReader::Find(std::string_view key) const {
    if (!object_.is_object()) {
        return nullptr;
    }
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

// Reports a missing key only for a real object, since the constructor has already reported
// anything else.
const CatalogueEntryReader::json* CatalogueEntryReader::Require(std::string_view key) {
    const json* value = Find(key);
    if (value == nullptr && object_.is_object()) {
        Problem("lacks '" + std::string(key) + "'");
    }
    return value;
}

int CatalogueEntryReader::Int(std::string_view key, int fallback, int min, int max, bool required) {
    const json* value = required ? Require(key) : Find(key);
    if (value == nullptr) {
        return fallback;
    }
    // The type test must come first, because get throws on a value that is not a number. A value
    // such as 3.0 is refused as well, being stored as floating point.
    if (!value->is_number_integer() || value->get<long long>() < min || value->get<long long>() > max) {
        Problem("'" + std::string(key) + "' must be a whole number from " + std::to_string(min) + " to " +
                std::to_string(max));
        return fallback;
    }
    return value->get<int>();
}

double CatalogueEntryReader::Number(std::string_view key, double fallback, double min) {
    const json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number() || value->get<double>() < min) {
        Problem("'" + std::string(key) + "' must be a number of at least " + Text(min));
        return fallback;
    }
    return value->get<double>();
}

double CatalogueEntryReader::NumberAbove(std::string_view key, double fallback, double above) {
    const json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    // The limit itself is refused, unlike in Number: with a limit of 0, a value of 0 fails here
    // but passes there.
    if (!value->is_number() || value->get<double>() <= above) {
        Problem("'" + std::string(key) + "' must be a number above " + Text(above));
        return fallback;
    }
    return value->get<double>();
}

bool CatalogueEntryReader::Bool(std::string_view key, bool fallback) {
    const json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Problem("'" + std::string(key) + "' must be true or false");
        return fallback;
    }
    return value->get<bool>();
}

std::string CatalogueEntryReader::String(std::string_view key) {
    const json* value = Find(key);
    if (value == nullptr) {
        return {};
    }
    if (!value->is_string()) {
        Problem("'" + std::string(key) + "' must be a text");
        return {};
    }
    return value->get<std::string>();
}

std::string CatalogueEntryReader::RequiredString(std::string_view key) {
    if (Require(key) == nullptr) {
        return {};
    }
    std::string text = String(key);
    // The flag check avoids a second message when String has just refused a wrong type. It also
    // silences this message after any earlier problem, when the entry is already marked bad.
    if (text.empty() && ok_) {
        Problem("'" + std::string(key) + "' must not be empty");
    }
    return text;
}

// Returns false both for an absent optional field, which is no problem, and for a bad list, which
// is logged; Ok tells the two apart.
bool CatalogueEntryReader::Numbers(std::string_view key, float* values, int count, bool required) {
    const json* value = required ? Require(key) : Find(key);
    if (value == nullptr) {
        return false;
    }
    bool good = value->is_array() && value->size() == static_cast<std::size_t>(count);
    for (int i = 0; good && i < count; ++i) {
        const json& number = (*value)[static_cast<std::size_t>(i)];
        good = number.is_number() && std::isfinite(number.get<double>());
        if (good) {
            // Values are written as they are checked, so a list like [1, "a"] leaves 1 in the
            // first slot before failing. Callers must not use the array after a false result.
            values[i] = number.get<float>();
        }
    }
    if (!good) {
        Problem("'" + std::string(key) + "' must be a list of " + std::to_string(count) + " numbers");
    }
    return good;
}

void CatalogueEntryReader::Problem(const std::string& what) {
    ok_ = false;
    ErrorLog::Write("Bad " + kind_ + " (" + where_ + "): " + what);
}

} // namespace vellomir
