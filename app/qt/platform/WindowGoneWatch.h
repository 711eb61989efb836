#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWindow>

namespace vellomir {

/// Tells when another program destroyed the game's window (on X11 any client may, as `xdotool windowclose`
/// does). No close event comes then: without this the game would run on with no window to close, holding
/// its save folder until it is killed.
class WindowGoneWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit WindowGoneWatch(QWindow& window);
    ~WindowGoneWatch() override;
    WindowGoneWatch(const WindowGoneWatch&) = delete;
    WindowGoneWatch& operator=(const WindowGoneWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    /// The window is gone; sent once.
    void windowGone();

private:
    QPointer<QWindow> window_;
    bool gone_ = false;
};

} // namespace vellomir
