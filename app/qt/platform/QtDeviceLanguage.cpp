#include "platform/QtDeviceLanguage.h"

namespace vellomir {

namespace {
QLocale InterfaceLocale(const QLocale& locale) {
    // The interface languages come in the user's order; formats may follow another locale entirely.
    const QStringList languages = locale.uiLanguages();
    return languages.isEmpty() ? locale : QLocale(languages.front());
}
} // namespace

QtDeviceLanguage::QtDeviceLanguage(QLocale locale)
    : localeText_(LocaleTextOf(InterfaceLocale(locale))), decimalSeparator_(locale.decimalPoint().toStdString()) {}

std::string QtDeviceLanguage::DecimalSeparator() const {
    return decimalSeparator_;
}

SystemLanguage QtDeviceLanguage::Language() const {
    return EnvironmentDeviceLanguage::LanguageOf(localeText_);
}

std::string QtDeviceLanguage::CultureName() const {
    return EnvironmentDeviceLanguage::CultureNameOf(localeText_);
}

std::string QtDeviceLanguage::LocaleTextOf(const QLocale& locale) {
    if (locale.language() == QLocale::C) {
        return "C";
    }
    std::string text = locale.name().toStdString();
    // Traditional characters are a script, not a region: Chinese written so anywhere reads as such.
    if (locale.language() == QLocale::Chinese && locale.script() == QLocale::TraditionalChineseScript) {
        text += "@hant";
    }
    return text;
}

} // namespace vellomir
