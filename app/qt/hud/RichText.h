#pragma once

#include <QString>
#include <string_view>

namespace vellomir {

/// How the game's rich text is drawn: the text's own size.
struct RichTextStyle {
    /// The label's font size in pixels; `<size=%>` scales from it and icons take the current size.
    double fontPixels = 16;
};

/// Turns the game's rich text (`<color=…>`, `<size=…%>`, `<br>`, `<sprite=N>`, `<b>`, `<i>`, `<u>`)
/// into the HTML subset of Qt's rich text: colours and sizes become spans (the basic colour names in
/// shades that read on the HUD's dark panels), an icon becomes an inline image as tall as the text
/// around it, its icon file ("sprite-N.svg") drawn at that size by `IconImageProvider`. Everything else is
/// shown as written, escaped; a closing tag without its opening is dropped, and tags left open are closed at
/// the end.
QString RichTextToQt(std::string_view text, const RichTextStyle& style);

} // namespace vellomir
