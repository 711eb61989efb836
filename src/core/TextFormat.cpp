/*
 * Replaces numbered placeholders in one left-to-right pass that stops at the first error, in which
 * case FilledOrAsWritten returns the pattern untouched.
 */
#include "core/TextFormat.h"

#include <algorithm>
#include <cctype>

namespace vellomir {

namespace {

constexpr std::size_t kMaxIndex = 1'000'000;
constexpr std::string_view kBadFormat = "Input string was not in a correct format.";
constexpr std::string_view kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

} // namespace

FormattedText FormatText(std::string_view format, const std::vector<std::string>& arguments) {
    FormattedText result;
    std::string& text = result.text;
    text.reserve(format.size() + 16);
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c == '}') {
            // A doubled brace stands for one literal brace: "{{{0}}}" with the argument a gives
            // "{a}".
            if (at + 1 < format.size() && format[at + 1] == '}') {
                text += '}';
                ++at;
                continue;
            }
            // The text built so far is dropped, so a failure never returns half-filled output.
            return {{}, std::string(kBadFormat)};
        }
        if (c != '{') {
            text += c;
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '{') {
            text += '{';
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        std::size_t index = 0;
        bool digits = false;
        // For "{12}" the index goes 0, 1, 12 and end stops on the closing brace.
        while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end])) != 0) {
            // Saturates: any number past the arguments is out of range, however long it is written.
            index =
                std::min<std::size_t>(index * 10 + static_cast<std::size_t>(format[end] - '0'), kMaxIndex);
            digits = true;
            ++end;
        }
        // Only digits may stand between the braces, so "{}", "{0,5}" and an unclosed "{0" all fail
        // here.
        if (!digits || end >= format.size() || format[end] != '}') {
            return {{}, std::string(kBadFormat)};
        }
        if (index >= arguments.size()) {
            return {{}, std::string(kBadIndex)};
        }
        text += arguments[index];
        // Continues after the closing brace; the inserted argument is not scanned again, so braces
        // inside it stay as they are.
        at = end;
    }
    return result;
}

std::string FilledOrAsWritten(std::string_view format, const std::vector<std::string>& arguments) {
    FormattedText filled = FormatText(format, arguments);
    return filled.ok() ? std::move(filled.text) : std::string(format);
}

} // namespace vellomir
