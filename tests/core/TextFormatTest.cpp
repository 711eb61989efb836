/*
 * Runs one table of formats and arguments through FormatText and checks both outcomes: the filled
 * text, or a failure that leaves the text empty.
 */
#include "core/TextFormat.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(TextFormat, FillsNumberedPlacesAndFailsWholeOnABrokenFormat) {
    // Doubled braces stand for literal ones, so "{{0}} stays" leaves "x" unused, and an unused
    // argument is no failure. "{2}" with two arguments fails because places count from 0.
    const struct {
        const char* format;
        std::vector<std::string> arguments;
        const char* text; // nullptr: the format fails
    } cases[] = {
        {"{0} gold", {"12"}, "12 gold"},
        {"{1} of {0}, {1}", {"a", "b"}, "b of a, b"},
        {"{{0}} stays", {"x"}, "{0} stays"},
        {"no place", {"x"}, "no place"},
        {"{2}", {"a", "b"}, nullptr},
        {"{0", {"a"}, nullptr},
        {"stray } brace", {}, nullptr},
        {"{x}", {"a"}, nullptr},
        {"{99999999999999999999}", {"a"}, nullptr},
    };
    for (const auto& example : cases) {
        const FormattedText filled = FormatText(example.format, example.arguments);
        if (example.text == nullptr) {
            EXPECT_FALSE(filled.ok()) << example.format;
            EXPECT_TRUE(filled.text.empty()) << example.format;
        } else {
            EXPECT_TRUE(filled.ok()) << example.format << ": " << filled.error;
            EXPECT_EQ(filled.text, example.text);
        }
    }
}

} // namespace
} // namespace vellomir
