#include "platform/QtStoredPreferences.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellomir {

namespace {

QString KeyOf(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// Where the desktop's settings store keeps Vellomir's preferences (the user's configuration folder).
QString DesktopSettingsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Vellomir/Vellomir.conf"));
}

// Moves a file the store must not read out of the way, never over an earlier one.
void SetAside(const QString& file, const std::string& why) {
    QString aside = file + QStringLiteral(".damaged");
    for (int copy = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++copy) {
        aside = file + QStringLiteral(".damaged %1").arg(copy);
    }
    qWarning().noquote() << "Bad preferences file" << file << ":" << QString::fromStdString(why)
                         << "; set aside as" << aside;
    if (::rename(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) != 0) {
        ::unlink(QFile::encodeName(file).constData()); // a pipe or a link holds nothing of the player's
    }
}

// The store reads the whole file and follows links: only a regular file of a sane size is left for it,
// readable by the player alone (it keeps the account's e-mail and the enciphered password). A missing file
// is made empty with those rights, which every later atomic write keeps.
void MakeFileSafe(const QString& file) {
    const QByteArray path = QFile::encodeName(file);
    struct stat info {};
    if (::lstat(path.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return; // nothing to read, and the saves will say they failed
        }
        if (!S_ISREG(info.st_mode)) {
            SetAside(file, "not a regular file");
        } else if (static_cast<std::uintmax_t>(info.st_size) > QtStoredPreferences::kMaxFileBytes) {
            SetAside(file, std::to_string(info.st_size) + " bytes");
        } else {
            if ((info.st_mode & 0077) != 0) {
                ::chmod(path.constData(), 0600);
            }
            return;
        }
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    const int descriptor =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

std::unique_ptr<QSettings> SafeSettings(const QString& file) {
    MakeFileSafe(file);
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace

QtStoredPreferences::QtStoredPreferences() : QtStoredPreferences(DesktopSettingsFile()) {}

QtStoredPreferences::QtStoredPreferences(const QString& file) : settings_(SafeSettings(file)) {}
std::optional<std::string> QtStoredPreferences::GetString(std::string_view key) const {
    const QVariant value = settings_->value(KeyOf(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void QtStoredPreferences::SetString(std::string_view key, std::string_view text) {
    settings_->setValue(KeyOf(key), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

bool QtStoredPreferences::HasKey(std::string_view key) const {
    return settings_->contains(KeyOf(key));
}

void QtStoredPreferences::DeleteKey(std::string_view key) {
    settings_->remove(KeyOf(key));
}

bool QtStoredPreferences::Save() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

} // namespace vellomir
