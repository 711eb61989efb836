#include "platform/QtExternalLinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace vellomir {

bool QtExternalLinks::Open(const std::string& url) {
    const QString text = QString::fromStdString(url);
    const QString filePrefix = QStringLiteral("file://");
    // A local path may hold spaces and other characters a URL must escape.
    const QUrl address =
        text.startsWith(filePrefix) ? QUrl::fromLocalFile(text.mid(filePrefix.size())) : QUrl(text);
    return QDesktopServices::openUrl(address);
}

} // namespace vellomir
