#pragma once

#include <QString>

namespace vellomir {

/// Where the game's content (catalogues, art, translations, icons) is for the program in
/// `programFolder`: "../share/vellomir" beside an installed game; the source tree's `sourceContent`
/// for a game run from the folder it was built in (`buildFolder`). A copy anywhere else looks beside
/// itself, so a missing install is reported there, never read from a source tree that may be gone.
QString FindContentFolder(const QString& programFolder, const QString& buildFolder,
                          const QString& sourceContent);

/// The same for this program, built in VELLOMIR_BUILD_FOLDER from the source tree's content.
QString FindContentFolder(const QString& programFolder);

} // namespace vellomir
