#include "platform/WindowGoneWatch.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

namespace vellomir {

WindowGoneWatch::WindowGoneWatch(QWindow& window) : window_(&window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowGoneWatch::~WindowGoneWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowGoneWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (gone_ || window_ == nullptr || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    // When the window closed the usual way, Qt destroyed it first and it has no native window any more;
    // asking for its id then would make a new one.
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    if (window_->handle() != nullptr && destroyed->window == window_->winId()) {
        gone_ = true;
        emit windowGone();
    }
    return false;
}

} // namespace vellomir
