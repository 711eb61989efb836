#pragma once

#include "stage/StageFrame.h"

#include <QColor>
#include <QString>
#include <ostream>

namespace vellomir::testing {

/// The small SVG pictures the front end's tests draw from: a red 1×1 block, a 2×0.5 picture blue on the
/// left and green on the right, a white dot in a subfolder, a 2×1 cloth in dye key A on the left and key D
/// on the right (the keys are in its palette.json), a figure's rig (a source, never a sprite) and one
/// unreadable file.
inline QString FixtureArtFolder() {
    return QStringLiteral(VELLOMIR_QT_FIXTURES_DIR "/art");
}

/// The dye keys A to D of the fixture art's palette.json.
inline constexpr DyePalette kFixtureDyeKeys{0xff102030, 0xff203040, 0xff304050, 0xff405060};

} // namespace vellomir::testing

/// Colours read as their names in failure messages.
inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name(QColor::HexArgb).toStdString();
}
