/*
 * Turns texts with the game's markup into Qt styled text and compares the whole result, including
 * broken input: unclosed, stray, crossed and unknown tags. Text that is not a known tag must come
 * out escaped, so it is shown as written.
 */
#include "hud/RichText.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The base size that percentages refer to: 150% of 20 gives 30px. Icons grow with the text around
// them, 23 wide at size 20 and 35 at size 30.
const RichTextStyle kStyle{20};

TEST(RichText, GameTagsBecomeQtStyledText) {
    const struct {
        const char* game;
        const char* qt;
    } cases[] = {
        {"plain", "plain"},
        {"<color=lightblue>25%</color> more", "<span style=\"color:#add8e6\">25%</span> more"},
        {"<color=#FF000080>half</color>", "<span style=\"color:rgba(255,0,0,0.50)\">half</span>"},
        {"<size=150%>Buy</size><br>12", "<span style=\"font-size:30px\">Buy</span><br/>12"},
        {"<size=150%>a<sprite=9></size>", "<span style=\"font-size:30px\">a<img "
                                          "src=\"image://icon/35/sprite-9.svg\" width=\"35\" height=\"35\" "
                                          "align=\"middle\"/></span>"},
        {"+5 <sprite=10>",
         "+5 <img src=\"image://icon/23/sprite-10.svg\" width=\"23\" height=\"23\" align=\"middle\"/>"},
        {"<sprite=3>", ""}, // an index without an icon shows nothing
        {"<color=yellow>open", "<span style=\"color:#ffd84d\">open</span>"}, // names read on dark panels
        {"<color=#00FF00>x</color>", "<span style=\"color:#00ff00\">x</span>"},
        {"stray</color> close", "stray close"},
        {"<b>bold <i>both</b> italic</i>", "<b>bold <i>both</i></b><i> italic</i>"},
        {"a < b & <unknown> \"q\"", "a &lt; b &amp; &lt;unknown&gt; &quot;q&quot;"},
        {"<color=nocolour>x</color>", "&lt;color=nocolour&gt;x"},
        {"line\nnext", "line<br/>next"},
    };
    // The game text is printed on a failure, since the loop runs on through the other cases.
    for (const auto& example : cases) {
        EXPECT_EQ(RichTextToQt(example.game, kStyle).toStdString(), example.qt) << example.game;
    }
}

} // namespace
} // namespace vellomir
