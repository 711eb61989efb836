/*
 * Picks the content folder by probing for data/settings.json, the same file RunFrontEnd requires
 * before it opens the window.
 */
#include "launch/ContentFolder.h"

#include <QDir>
#include <QFileInfo>

namespace vellomir {

QString FindContentFolder(const QString& programFolder, const QString& buildFolder,
                          const QString& sourceContent) {
    const QString installed =
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/vellomir")));
    if (QFileInfo::exists(QDir(installed).filePath(QStringLiteral("data/settings.json")))) {
        return installed;
    }
    // canonicalFilePath follows symbolic links and is empty for a path that does not exist.
    // Without the isEmpty test, two missing folders would compare equal and select the source
    // tree.
    const QString program = QFileInfo(programFolder).canonicalFilePath();
    if (!program.isEmpty() && program == QFileInfo(buildFolder).canonicalFilePath()) {
        return sourceContent;
    }
    return installed;
}

QString FindContentFolder(const QString& programFolder) {
    return FindContentFolder(programFolder, QStringLiteral(VELLOMIR_BUILD_FOLDER),
                             QStringLiteral(VELLOMIR_DEFAULT_ASSETS_DIR));
}

} // namespace vellomir
