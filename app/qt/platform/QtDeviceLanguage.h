#pragma once

#include "platform/DeviceLanguage.h"

#include <QLocale>

namespace vellomir {

/// The device language as the desktop or phone reports it: the user's first interface language.
class QtDeviceLanguage final : public DeviceLanguage {
public:
    /// The system's locale; a test passes the locale to read instead.
    explicit QtDeviceLanguage(QLocale locale = QLocale::system());

    SystemLanguage Language() const override;
    std::string CultureName() const override;
    std::string DecimalSeparator() const override;

    /// The locale as a text the game's language rules read ("pt_BR", "zh_HK@hant").
    static std::string LocaleTextOf(const QLocale& locale);

private:
    std::string localeText_;
    std::string decimalSeparator_;
};

} // namespace vellomir
