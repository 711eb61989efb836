#include "FormatCommand.h"

#include "core/NumberFormatting.h"

#include <array>
#include <charconv>
#include <iostream>
#include <optional>
#include <system_error>

namespace vellomir {

namespace {

constexpr int kBadCommandLine = 2;

struct NamedNotation {
    std::string_view name;
    int notation;
};

constexpr std::array<NamedNotation, 5> kNotationNames = {{
    {"mathematical", NumberFormatting::nrMathematical},
    {"engineering", NumberFormatting::nrEngineering},
    {"scientific", NumberFormatting::nrScientific},
    {"alphabeticLong", NumberFormatting::nrAlphabeticLong},
    {"alphabeticShort", NumberFormatting::nrAlphabeticShort},
}};

// A name, or a whole number as the record would store it; a whole number too large for the
// record is still "some other value" and writes the fallback form.
std::optional<int> ParseNotation(std::string_view text) {
    for (const NamedNotation& named : kNotationNames) {
        if (text == named.name) {
            return named.notation;
        }
    }
    int notation = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, notation);
    if (ptr != end || text.empty()) {
        return std::nullopt;
    }
    return ec == std::errc() ? notation : -1;
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

int RunFormatCommand(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        std::cerr << "format: expected a notation and at least one number\nusage: " << kFormatCommandUsage;
        return kBadCommandLine;
    }
    const std::optional<int> notation = ParseNotation(args[0]);
    if (!notation) {
        std::cerr << "format: unknown notation \"" << args[0] << "\"\nusage: " << kFormatCommandUsage;
        return kBadCommandLine;
    }
    // Every number is checked before anything is printed, so a bad line gives no partial output.
    std::vector<double> numbers;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::optional<double> number = ParseNumber(args[i]);
        if (!number) {
            std::cerr << "format: not a number (or out of range): \"" << args[i] << "\"\n";
            return kBadCommandLine;
        }
        numbers.push_back(*number);
    }
    for (double number : numbers) {
        std::cout << NumberFormatting::ReturnNumberFormatted(number, *notation) << '\n';
    }
    return 0;
}

} // namespace vellomir
