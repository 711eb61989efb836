#pragma once

#include <QColor>
#include <QString>
#include <ostream>

namespace vellomir::testing {

/// The small SVG pictures the front end's tests draw from: a red 1×1 block, a 2×0.5 picture blue on the
/// left and green on the right, a white dot in a subfolder and one unreadable file.
inline QString FixtureArtFolder() {
    return QStringLiteral(VELLOMIR_QT_FIXTURES_DIR "/art");
}

} // namespace vellomir::testing

/// Colours read as their names in failure messages.
inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name(QColor::HexArgb).toStdString();
}
