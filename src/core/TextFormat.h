#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// A label's format filled in: the text, or why the format could not be filled.
struct FormattedText {
    std::string text;
    /// Empty when the format was filled.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Fills the numbered places of a label's format ("{0} of {1}") with `arguments`, the way the game's
/// labels are written: "{{" and "}}" stand for single braces; a place without its argument or a stray
/// brace makes the whole format fail, so a broken translation is noticed rather than half shown.
FormattedText FormatText(std::string_view format, const std::vector<std::string>& arguments);

/// The format filled in, or the format as written when it does not fill: a label with a broken
/// translation still shows something the player can read.
std::string FilledOrAsWritten(std::string_view format, const std::vector<std::string>& arguments);

/// The format has the place of its first argument.
inline bool HasFirstPlace(std::string_view format) {
    return format.find("{0}") != std::string_view::npos;
}

} // namespace vellomir
