#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <optional>

class QSettings;
class QWindow;

namespace vellomir {

/// A name for the screens as they are arranged now: a place remembered on one layout (a laptop with its
/// monitor) is never used on another (the monitor unplugged).
QString ScreenLayoutKey(const QList<QRect>& screens);

/// Where a window remembered at `saved` goes on screens whose usable areas are `available`: as it was,
/// shrunk to fit the screen it is on; none when its title bar would not be on any screen.
std::optional<QRect> PlaceOnScreens(const QRect& saved, const QList<QRect>& available);

/// Where a window of `size` goes on a screen whose usable area is `available` when nothing is remembered:
/// where it is when it fits; otherwise (a small screen, a large scale factor) the largest window of its
/// shape inside 90 % of the area, centred on it.
QRect FirstPlacement(const QRect& current, const QRect& available);

/// Remembers the window's size, position and maximised state per screen layout in `settings`, and puts
/// a new window back where it was.
class WindowPlacement : public QObject {
public:
    WindowPlacement(QWindow& window, QSettings& settings);

    /// Puts the window where it was when it last closed on this screen layout; on a new layout, keeps the
    /// window manager's place for it when it fits its screen, else shrinks it onto the screen.
    void Restore();
    /// Writes the window's place for this screen layout (when it closes).
    void Remember();

private:
    QString Group() const;

    QWindow& window_;
    QSettings& settings_;
    // The size and place of the window when neither maximised nor full screen: what un-maximising goes back
    // to.
    QRect normalGeometry_;
};

} // namespace vellomir
