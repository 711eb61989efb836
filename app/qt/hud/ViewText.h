#pragma once

#include "engine/Color.h"

#include <QColor>
#include <QString>
#include <string>

namespace vellomir {

/// A game text for a view's property.
inline QString ViewText(const std::string& text) {
    return QString::fromStdString(text);
}

/// A game colour as QML reads it ("#AARRGGBB").
inline QString ColourName(const Color& colour) {
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a).name(QColor::HexArgb);
}

} // namespace vellomir
