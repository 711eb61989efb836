/*
 * Translates a text from left to right, appending to one output string and keeping a stack of the
 * elements still open. What stands between '<' and the next '>' is offered to the tag handler;
 * when it is refused, the '<' goes out escaped and the scan moves on by one character. The stack
 * gives icons their font size and lets tags close out of order while the HTML stays properly
 * nested. Output and stack build up inside the converter, so each call makes a new one.
 */
#include "hud/RichText.h"

#include "hud/IconImageProvider.h"

#include <QColor>
#include <QHash>
#include <cmath>
#include <optional>
#include <vector>

namespace vellomir {

namespace {

// Inline icons that exist in the icon folder, by sprite index.
bool IconExists(int index) {
    // A valid number outside this set, such as 3, makes its sprite tag vanish: no image is written
    // and the tag is not shown as text either.
    return index == 0 || (index >= 5 && index <= 14);
}

// Colour and size are separate kinds although both end in the same span element, because a closing
// tag has to find its own opening on the stack.
enum class Kind { color, size, bold, italic, underline };

struct Open {
    Kind kind;
    QString html;  // the opening element, re-emitted when an inner close reopens it
    // Kept unrounded, while the markup carries whole pixels. An element that sets no size copies
    // the value current when it was opened, so the top of the stack answers for the text at that
    // point.
    double pixels; // the font size inside it
};

QString CloseHtml(Kind kind) {
    switch (kind) {
    case Kind::bold:
        return QStringLiteral("</b>");
    case Kind::italic:
        return QStringLiteral("</i>");
    case Kind::underline:
        return QStringLiteral("</u>");
    case Kind::color:
    case Kind::size:
        break;
    }
    return QStringLiteral("</span>");
}

// Expects the name already in lower case and without its slash. A name that gives nothing here
// makes the whole closing tag appear as text.
std::optional<Kind> ClosingKind(QStringView name) {
    if (name == u"color") {
        return Kind::color;
    }
    if (name == u"size") {
        return Kind::size;
    }
    if (name == u"b") {
        return Kind::bold;
    }
    if (name == u"i") {
        return Kind::italic;
    }
    if (name == u"u") {
        return Kind::underline;
    }
    return std::nullopt;
}

// The game's colour names as they read on the HUD's dark panels (the web's "green" and "red" are too
// dark there).
QString PanelColour(const QString& name) {
    static const QHash<QString, QString> panel{
        {QStringLiteral("red"), QStringLiteral("#ff5c5c")},
        {QStringLiteral("green"), QStringLiteral("#5ee06a")},
        {QStringLiteral("blue"), QStringLiteral("#6fa8ff")},
        {QStringLiteral("yellow"), QStringLiteral("#ffd84d")},
        {QStringLiteral("orange"), QStringLiteral("#ffa24d")},
        {QStringLiteral("purple"), QStringLiteral("#c58bff")},
    };
    // A name missing from the table comes back unchanged, so other colour names and '#' values
    // pass through to Qt's own parser.
    return panel.value(name.toLower(), name);
}

// "#RRGGBB", "#RRGGBBAA" (the game's order) or a colour name; empty when it is none of them.
QString CssColour(QStringView value) {
    QString name = value.toString().trimmed();
    if (name.startsWith(u'"') && name.endsWith(u'"') && name.size() >= 2) {
        name = name.mid(1, name.size() - 2);
    }
    name = PanelColour(name);
    // Nine characters are '#' and eight digits: "#11223380" becomes "#80112233", which ends as
    // rgba(17,34,51,0.50), since 0x80 is 128 and 128/255 rounds to 0.50.
    if (name.startsWith(u'#') && name.size() == 9) {
        name = u'#' + name.mid(7, 2) + name.mid(1, 6); // Qt reads the alpha first
    }
    const QColor colour = QColor::fromString(name);
    // The result is written anew from the parsed colour, so the text's own characters do not reach
    // the style attribute; an unreadable value gives an empty string and its tag is shown as
    // written.
    if (!colour.isValid()) {
        return {};
    }
    return colour.alpha() == 255 ? colour.name(QColor::HexRgb)
                                 : QStringLiteral("rgba(%1,%2,%3,%4)")
                                       .arg(colour.red())
                                       .arg(colour.green())
                                       .arg(colour.blue())
                                       .arg(colour.alphaF(), 0, 'f', 2);
}

// "150%" of the base size, or "24" pixels; nothing when it is not a size.
std::optional<double> SizePixels(QStringView value, double basePixels) {
    // With a base of 16, "150%" gives 24 and "24" gives 24 as well. Zero, negative numbers and
    // values with a unit such as "24px" give nothing.
    bool ok = false;
    if (value.endsWith(u'%')) {
        const double percent = value.chopped(1).toDouble(&ok);
        return ok && percent > 0 ? std::optional<double>(basePixels * percent / 100.0) : std::nullopt;
    }
    const double pixels = value.toDouble(&ok);
    return ok && pixels > 0 ? std::optional<double>(pixels) : std::nullopt;
}

int Pixels(double pixels) {
    // Rounds to the nearest pixel but not below 1, so 18.4 gives 18 and 0.3 gives 1. The 1L
    // matches the long that lround returns, which std::max needs to deduce one type.
    return static_cast<int>(std::max(1L, std::lround(pixels)));
}

class Converter {
public:
    explicit Converter(const RichTextStyle& style) : style_(style) {}

    QString Convert(const QString& text) {
        for (qsizetype at = 0; at < text.size();) {
            if (text[at] == u'<') {
                const qsizetype end = text.indexOf(u'>', at + 1);
                // Without a '>' the end is -1 and the '<' is plain text. After a refusal only that
                // '<' is consumed, so in "a < b <b>c" the stretch " b <b" is refused and the later
                // "<b>" is still found.
                if (end > at && Tag(QStringView(text).mid(at + 1, end - at - 1))) {
                    at = end + 1;
                    continue;
                }
            }
            Character(text[at]);
            ++at;
        }
        // The last opened element closes first, which keeps the nesting valid.
        while (!open_.empty()) {
            out_ += CloseHtml(open_.back().kind);
            open_.pop_back();
        }
        return out_;
    }

private:
    double CurrentPixels() const { return open_.empty() ? style_.fontPixels : open_.back().pixels; }

    void Character(QChar c) {
        switch (c.unicode()) {
        case '<':
            out_ += QStringLiteral("&lt;");
            break;
        case '>':
            out_ += QStringLiteral("&gt;");
            break;
        case '&':
            out_ += QStringLiteral("&amp;");
            break;
        case '"':
            out_ += QStringLiteral("&quot;");
            break;
        case '\n':
            out_ += QStringLiteral("<br/>");
            break;
        default:
            // Works on UTF-16 units: both halves of a surrogate pair come through here in order
            // and stay together in the output.
            out_ += c;
        }
    }

    void Push(Kind kind, QString html, double pixels) {
        out_ += html;
        open_.push_back({kind, std::move(html), pixels});
    }

    // Closes the innermost open tag of `kind`, reopening the ones opened inside it.
    void Close(Kind kind) {
        // The loop runs to the end without stopping, so the last match, which is the innermost,
        // wins.
        auto match = open_.end();
        for (auto it = open_.begin(); it != open_.end(); ++it) {
            if (it->kind == kind) {
                match = it;
            }
        }
        if (match == open_.end()) {
            return;
        }
        // For "<b><i>x</b>y" the stack is b, i and the match is b: the output gets "</i></b>" and
        // then "<i>" again before y. The inner entries must be copied first, because the erase
        // below destroys them.
        std::vector<Open> reopen(match + 1, open_.end());
        for (auto it = open_.rbegin(); it != open_.rend() && &*it != &*match; ++it) {
            out_ += CloseHtml(it->kind);
        }
        out_ += CloseHtml(kind);
        open_.erase(match, open_.end());
        for (Open& inner : reopen) {
            out_ += inner.html;
            open_.push_back(std::move(inner));
        }
    }

    // Handles one tag's inside; false when it is not one of the game's tags (it is then shown as text).
    bool Tag(QStringView tag) {
        const QString lower = tag.toString().trimmed().toLower();
        if (lower == u"br" || lower == u"br/" || lower == u"br /") {
            out_ += QStringLiteral("<br/>");
            return true;
        }
        if (lower.startsWith(u'/')) {
            // "/ b" also works, as the name is trimmed after the slash. A known name counts as
            // handled even when nothing of its kind is open.
            const std::optional<Kind> kind = ClosingKind(QStringView(lower).mid(1).trimmed());
            if (!kind) {
                return false;
            }
            Close(*kind);
            return true;
        }
        if (lower == u"b" || lower == u"i" || lower == u"u") {
            const Kind kind = lower == u"b" ? Kind::bold : lower == u"i" ? Kind::italic : Kind::underline;
            Push(kind, u'<' + lower + u'>', CurrentPixels());
            return true;
        }
        const qsizetype equals = lower.indexOf(u'=');
        if (equals < 0) {
            return false;
        }
        const QStringView name = QStringView(lower).left(equals).trimmed();
        const QStringView value = QStringView(lower).mid(equals + 1).trimmed();
        if (name == u"color") {
            // The value is cut from the tag in its original case at the position found in the
            // lowered copy. The temporary string lives until the call returns, so the view into it
            // holds.
            const QString colour = CssColour(QStringView(tag.toString().trimmed()).mid(equals + 1));
            if (colour.isEmpty()) {
                return false;
            }
            Push(Kind::color, QStringLiteral("<span style=\"color:%1\">").arg(colour), CurrentPixels());
            return true;
        }
        if (name == u"size") {
            // Percentages refer to the label's base size, not to the enclosing one: with a base of
            // 16, 50% inside 200% gives 8 pixels, not 16.
            const std::optional<double> pixels = SizePixels(value, style_.fontPixels);
            if (!pixels) {
                return false;
            }
            Push(Kind::size, QStringLiteral("<span style=\"font-size:%1px\">").arg(Pixels(*pixels)), *pixels);
            return true;
        }
        if (name == u"sprite") {
            bool ok = false;
            const int index = value.toInt(&ok);
            if (!ok) {
                return false;
            }
            if (IconExists(index)) {
                // Slightly larger than the current text: 16 pixels give 18.4, rounded to 18. The
                // same side goes to the image source and to the element, so the drawing matches
                // the space it takes.
                const int side = Pixels(CurrentPixels() * 1.15);
                out_ += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\" align=\"middle\"/>")
                            .arg(IconImageProvider::Source(side, QStringLiteral("sprite-%1.svg").arg(index)))
                            .arg(side);
            }
            return true;
        }
        return false;
    }

    const RichTextStyle& style_;
    QString out_;
    std::vector<Open> open_;
};

} // namespace

QString RichTextToQt(std::string_view text, const RichTextStyle& style) {
    // The length is passed on because a string_view need not end in a null character.
    return Converter(style).Convert(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace vellomir
