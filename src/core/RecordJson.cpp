/*
 * Parses stored JSON text and reads single values from it, turning damage into a reason text or a
 * log line instead of an exception. ParseStoredText tries the text as it is and, if that fails,
 * once more with non-finite literals changed to null. The scalar readers then check type and
 * range, and write to their output only on success, so a caller's default survives a bad field.
 * Place and Repairs collect where damage was found, so that many repairs end up in one log line.
 */
#include "core/RecordJson.h"

#include "engine/ErrorLog.h"

namespace vellomir::record_json {

// Indices follow the field from the outermost inwards: field upgrades with indices 3 and 7 gives
// upgrades[3][7].
std::string Place::Text() const {
    std::string text(field);
    for (const std::size_t index : indices) {
        text += '[' + std::to_string(index) + ']';
    }
    return text;
}

void Repairs::Add(const Place& place, std::string_view what) {
    // An empty first_ means nothing has been added yet. The text built here contains at least the
    // colon, so it cannot be mistaken for that state.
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
    // more_ leaves out the repair already spelled out, so three repairs log the first one and
    // "(and 2 more)".
    if (more_ > 0) {
        line += " (and " + std::to_string(more_) + " more)";
    }
    ErrorLog::Write(line);
}

void LogNotAnObject(std::string_view recordName) {
    ErrorLog::Write("Bad " + std::string(recordName) + ": a JSON object expected");
}

namespace {

bool IsTokenCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' ||
           c == '-' || c == '.';
}

/// True for a bare word or number literal that stands for a value no double holds.
bool IsNonFiniteLiteral(std::string_view token) {
    // The sign is part of the token, so it is dropped here to let -Infinity and -1e999 match like
    // their unsigned forms.
    const std::string_view word = token.starts_with('-') || token.starts_with('+') ? token.substr(1) : token;
    if (word == "NaN" || word == "nan" || word == "Infinity" || word == "inf" || word == "Inf") {
        return true;
    }
    // Words such as true, false and null leave here and stay as they are.
    if (word.empty() || word.front() < '0' || word.front() > '9') {
        return false;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // This error is reported both for 1e999 and for 1e-999, so the direction has to be told from
    // the spelling below.
    if (error != std::errc::result_out_of_range) {
        return false;
    }
    // Too small a number reads as 0 and is fine; only one too large for a double is damage.
    const bool tooSmall = word.find("e-") != std::string_view::npos ||
                          word.find("E-") != std::string_view::npos || word.starts_with("0.");
    return !tooSmall;
}

/// The text with every non-finite literal outside strings replaced by null.
std::string NonFiniteLiteralsAsNull(std::string_view text) {
    std::string out;
    // Only a first estimate: the result can outgrow it, as NaN has three characters and null has
    // four.
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out += c;
            // A backslash and the character after it are copied together; otherwise the quote in
            // \" would seem to end the string and the rest of it would be scanned for literals.
            if (c == '\\' && i + 1 < text.size()) {
                out += text[i + 1];
                i += 2;
                continue;
            }
            inString = c != '"';
            ++i;
        } else if (c == '"') {
            inString = true;
            out += c;
            ++i;
        } else if (IsTokenCharacter(c)) {
            std::size_t end = i;
            // The whole run is taken before it is judged, so inf inside a longer word such as info
            // is left alone. The run holds at least one character, so the outer loop moves on.
            while (end < text.size() && IsTokenCharacter(text[end])) {
                ++end;
            }
            const std::string_view token = text.substr(i, end - i);
            out += IsNonFiniteLiteral(token) ? std::string_view("null") : token;
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace

std::optional<nlohmann::json> ParseStoredText(std::string_view text, std::string_view recordName) {
    // The last argument turns parse exceptions off; a failure gives a discarded value instead. Any
    // valid JSON passes, even a bare number, so whether it is an object is for the caller to
    // check.
    nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_discarded()) {
        return stored;
    }
    // Done only after a failure, so intact text is not scanned twice. A number field that became
    // null is then refused by its reader and keeps its default.
    stored = nlohmann::json::parse(NonFiniteLiteralsAsNull(text), nullptr, false);
    if (stored.is_discarded()) {
        ErrorLog::Write("Bad " + std::string(recordName) + ": not JSON");
        return std::nullopt;
    }
    ErrorLog::Write("Bad " + std::string(recordName) + ": numbers beyond range read as null");
    return stored;
}

bool ReadWholeNumber(const nlohmann::json& stored, std::int64_t low, std::uint64_t high, std::int64_t& out,
                     std::string_view& why) {
    // Set in advance for the paths that return false without a text of their own. It also stays
    // set on success, so it means something only when the result is false.
    why = "whole number expected";
    // Must come before the signed test, because is_number_integer is true for unsigned values as
    // well. Only high is checked here, which is enough as long as low is not above 0.
    if (stored.is_number_unsigned()) {
        const auto value = stored.get<std::uint64_t>();
        if (value > high) {
            why = "out of range";
            return false;
        }
        // If high allows values above 2^63 - 1, they arrive as the same 64 bits read as signed:
        // 2^64 - 1 becomes -1, and a cast back to unsigned restores it.
        out = static_cast<std::int64_t>(value);
        return true;
    }
    if (stored.is_number_integer()) {
        const auto value = stored.get<std::int64_t>();
        // The sign is tested before the cast, since -1 as unsigned would be 2^64 - 1 and look too
        // large.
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
        // 3.0 passes and 3.5 does not. The finite test is needed because infinity equals its own
        // truncation.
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
    // Integers count as numbers too; those beyond 2^53 may be rounded to the nearest double.
    if (!stored.is_number() || !std::isfinite(stored.get<double>())) {
        why = "finite number expected";
        return false;
    }
    out = stored.get<double>();
    return true;
}

bool ReadScalar(const nlohmann::json& stored, float& out, std::string_view& why) {
    // Read as double first, so that a value too large for a float can still be seen and refused.
    double value = 0;
    if (!ReadScalar(stored, value, why)) {
        return false;
    }
    // 1e39 is a good double but exceeds the float maximum of about 3.4e38. Values that fit are
    // merely rounded below.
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
    // The type is tested first because get_ref throws when the value is not a string.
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
        // Fixed format avoids an exponent, and without a precision the shortest digits that give
        // back the same double are written: 19.99 yields 19.99. Unsigned values get their own
        // branch, as those above 2^63 - 1 would turn negative when read as signed.
        const auto [end, error] =
            stored.is_number_float() ? std::to_chars(text.data(), text.data() + text.size(),
                                                     stored.get<double>(), std::chars_format::fixed)
            : stored.is_number_unsigned()
                ? std::to_chars(text.data(), text.data() + text.size(), stored.get<std::uint64_t>())
                : std::to_chars(text.data(), text.data() + text.size(), stored.get<std::int64_t>());
        // A number whose digits do not fit the 64 characters, such as 1e100, ends with an error
        // here and is refused below.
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
