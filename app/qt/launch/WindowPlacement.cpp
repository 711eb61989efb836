/*
 * Keeps a window's normal geometry and maximised flag in the settings, in one group per screen
 * layout. The tracker follows moves and resizes while the window is visible and in its normal
 * state, Remember writes the last such rectangle, and Restore reads it back. Restore passes it
 * through PlaceOnScreens, which may shrink or move it, and falls back to FirstPlacement when that
 * finds no screen for it.
 */
#include "launch/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QWindow>
#include <algorithm>

namespace vellomir {

namespace {

// The strip at the top of the window that must show on a screen for the player to grab and move it.
constexpr int kGrabHeight = 32;
constexpr int kGrabWidth = 96;

QList<QRect> ScreenRects(bool available) {
    QList<QRect> rects;
    for (const QScreen* screen : QGuiApplication::screens()) {
        rects.append(available ? screen->availableGeometry() : screen->geometry());
    }
    return rects;
}

} // namespace

QString ScreenLayoutKey(const QList<QRect>& screens) {
    QStringList parts;
    for (const QRect& screen : screens) {
        parts.append(QStringLiteral("%1x%2+%3+%4")
                         .arg(screen.width())
                         .arg(screen.height())
                         .arg(screen.x())
                         .arg(screen.y()));
    }
    // Sorted so that the order in which Qt lists the screens does not alter the key: 1920x1080 at
    // 0,0 with 1280x720 at 1920,0 gives "1280x720+1920+0_1920x1080+0+0" either way.
    parts.sort();
    return parts.join(u'_');
}

std::optional<QRect> PlaceOnScreens(const QRect& saved, const QList<QRect>& available) {
    if (!saved.isValid()) {
        return std::nullopt;
    }
    // The screen showing most of its title bar takes it.
    const QRect grab(saved.x(), saved.y(), saved.width(), kGrabHeight);
    const QRect* best = nullptr;
    int bestWidth = 0;
    for (const QRect& screen : available) {
        const QRect shown = grab.intersected(screen);
        // The strip must show at its full height, and at least 96 pixels wide or the whole width
        // of a narrower window. On a tie the earlier screen keeps it.
        if (shown.height() >= kGrabHeight && shown.width() >= std::min(kGrabWidth, saved.width()) &&
            shown.width() > bestWidth) {
            best = &screen;
            bestWidth = shown.width();
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    QRect placed(saved.topLeft(), saved.size().boundedTo(best->size()));
    // Shrunk to the screen, it is also moved fully onto it.
    placed.moveLeft(std::clamp(placed.left(), best->left(), best->right() - placed.width() + 1));
    // QRect's bottom() is top + height - 1, hence the + 1: on a screen 1080 high from 0, a window
    // 600 high may start at 1079 - 600 + 1 = 480 at the lowest. The size was bounded to the screen
    // first, so clamp's lower limit never exceeds its upper one.
    placed.moveTop(std::clamp(placed.top(), best->top(), best->bottom() - placed.height() + 1));
    return placed;
}

QRect FirstPlacement(const QRect& current, const QRect& available) {
    if (available.contains(current) || !available.isValid() || current.isEmpty()) {
        return current;
    }
    constexpr double kScreenShare = 0.9;
    // The smaller ratio wins, so the shape is kept, and 1.0 stops any enlarging. A 1280x720 window
    // on a 1024x768 area gets min(1, 0.72, 0.96) = 0.72 and becomes 921x518.
    const double fit = std::min({1.0, kScreenShare * available.width() / current.width(),
                                 kScreenShare * available.height() / current.height()});
    QRect placed(0, 0, static_cast<int>(current.width() * fit), static_cast<int>(current.height() * fit));
    placed.moveCenter(available.center());
    return placed;
}

WindowPlacement::WindowPlacement(QWindow& window, QSettings& settings)
    : window_(window), settings_(settings), normalGeometry_(window.geometry()) {
    auto track = [this] {
        if (window_.windowStates() == Qt::WindowNoState && window_.isVisible()) {
            normalGeometry_ = window_.geometry();
        }
    };
    for (auto changed :
         {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged}) {
        connect(&window_, changed, this, track);
    }
}

QString WindowPlacement::Group() const {
    // Full screen geometry, not the available area, so a panel that moves or resizes does not
    // start a new layout.
    return QStringLiteral("window-") + ScreenLayoutKey(ScreenRects(false));
}

void WindowPlacement::Restore() {
    settings_.beginGroup(Group());
    // With nothing stored this is a null rectangle, which PlaceOnScreens turns down as invalid.
    const QRect saved = settings_.value(QStringLiteral("geometry")).toRect();
    const bool maximised = settings_.value(QStringLiteral("maximised"), false).toBool();
    settings_.endGroup();
    const std::optional<QRect> placed = PlaceOnScreens(saved, ScreenRects(true));
    if (!placed) {
        if (const QScreen* screen = window_.screen()) {
            window_.setGeometry(FirstPlacement(window_.geometry(), screen->availableGeometry()));
            normalGeometry_ = window_.geometry();
        }
        return;
    }
    window_.setGeometry(*placed);
    // Set by hand because the tracker ignores a window that is not yet visible.
    normalGeometry_ = *placed;
    if (maximised) {
        window_.setWindowStates(Qt::WindowMaximized);
    }
}

void WindowPlacement::Remember() {
    settings_.beginGroup(Group());
    settings_.setValue(QStringLiteral("geometry"), normalGeometry_);
    settings_.setValue(QStringLiteral("maximised"), (window_.windowStates() & Qt::WindowMaximized) != 0);
    settings_.endGroup();
    settings_.sync();
}

} // namespace vellomir
