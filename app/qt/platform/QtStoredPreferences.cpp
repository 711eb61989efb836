#include "platform/QtStoredPreferences.h"

namespace vellomir {

namespace {
QString KeyOf(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}
} // namespace

QtStoredPreferences::QtStoredPreferences()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("Vellomir"), QStringLiteral("Vellomir"))) {}

QtStoredPreferences::QtStoredPreferences(const QString& file)
    : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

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
