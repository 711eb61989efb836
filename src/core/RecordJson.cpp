#include "core/RecordJson.h"

#include "engine/ErrorLog.h"

namespace vellomir::record_json {

std::string Place::Text() const {
    std::string text(field);
    for (const std::size_t index : indices) {
        text += '[' + std::to_string(index) + ']';
    }
    return text;
}

void Repairs::Add(const Place& place, std::string_view what) {
    if (first_.empty()) {
        first_ = place.Text() + ": " + std::string(what);
    } else {
        ++more_;
    }
}

void Repairs::Log() const {
    if (first_.empty()) {
        return;
    }
    std::string line = "Bad record field " + first_;
    if (more_ > 0) {
        line += " (and " + std::to_string(more_) + " more)";
    }
    ErrorLog::Write(line);
}

void LogNotAnObject(std::string_view recordName) {
    ErrorLog::Write("Bad " + std::string(recordName) + ": a JSON object expected");
}

bool ReadWholeNumber(const nlohmann::json& stored, std::int64_t low, std::uint64_t high, std::int64_t& out,
                     std::string_view& why) {
    why = "whole number expected";
    if (stored.is_number_unsigned()) {
        const auto value = stored.get<std::uint64_t>();
        if (value > high) {
            why = "out of range";
            return false;
        }
        out = static_cast<std::int64_t>(value);
        return true;
    }
    if (stored.is_number_integer()) {
        const auto value = stored.get<std::int64_t>();
        if (value < low || (value >= 0 && static_cast<std::uint64_t>(value) > high)) {
            why = "out of range";
            return false;
        }
        out = value;
        return true;
    }
    if (stored.is_number_float()) {
        // Another writer may store 3 as 3.0; a fraction or a non-finite value is damage.
        const double value = stored.get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value) {
            return false;
        }
        // 2^63 is the first double beyond int64; smaller doubles convert exactly.
        if (value < static_cast<double>(low) || value >= 9223372036854775808.0 ||
            (value >= 0 && static_cast<std::uint64_t>(value) > high)) {
            why = "out of range";
            return false;
        }
        out = static_cast<std::int64_t>(value);
        return true;
    }
    return false;
}

bool ReadScalar(const nlohmann::json& stored, bool& out, std::string_view& why) {
    if (!stored.is_boolean()) {
        why = "true or false expected";
        return false;
    }
    out = stored.get<bool>();
    return true;
}

bool ReadScalar(const nlohmann::json& stored, double& out, std::string_view& why) {
    if (!stored.is_number() || !std::isfinite(stored.get<double>())) {
        why = "finite number expected";
        return false;
    }
    out = stored.get<double>();
    return true;
}

bool ReadScalar(const nlohmann::json& stored, float& out, std::string_view& why) {
    double value = 0;
    if (!ReadScalar(stored, value, why)) {
        return false;
    }
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        why = "out of range";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool ReadScalar(const nlohmann::json& stored, std::string& out, std::string_view& why) {
    if (stored.is_null()) {
        out.clear(); // the stored form of an empty reference
        return true;
    }
    if (!stored.is_string()) {
        why = "text expected";
        return false;
    }
    out = stored.get<std::string>();
    return true;
}

bool ReadScalar(const nlohmann::json& stored, DateTime& out, std::string_view& why) {
    const std::optional<DateTime> time =
        stored.is_string() ? DateTime::ParseIso(stored.get_ref<const std::string&>()) : std::nullopt;
    if (!time) {
        why = "date-time text expected";
        return false;
    }
    out = *time;
    return true;
}

bool ReadScalar(const nlohmann::json& stored, Decimal& out, std::string_view& why) {
    std::optional<Decimal> amount;
    if (stored.is_string()) {
        amount = Decimal::Parse(stored.get_ref<const std::string&>());
    } else if (stored.is_number_integer() || stored.is_number_float()) {
        // A writer that keeps money as a JSON number: its shortest text is the amount that was meant.
        std::array<char, 64> text{};
        const auto [end, error] =
            stored.is_number_float() ? std::to_chars(text.data(), text.data() + text.size(),
                                                     stored.get<double>(), std::chars_format::fixed)
            : stored.is_number_unsigned()
                ? std::to_chars(text.data(), text.data() + text.size(), stored.get<std::uint64_t>())
                : std::to_chars(text.data(), text.data() + text.size(), stored.get<std::int64_t>());
        if (error == std::errc{}) {
            amount =
                Decimal::Parse(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
        }
    }
    if (!amount) {
        why = "exact decimal amount expected";
        return false;
    }
    out = *amount;
    return true;
}

} // namespace vellomir::record_json
