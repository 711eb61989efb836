#pragma once

#include <string>
#include <string_view>

namespace vellomir {

/// The languages a device can report for its user interface, as far as the game tells them apart.
enum class SystemLanguage {
    other,
    arabic,
    bulgarian,
    chinese, ///< Chinese without a script
    chineseSimplified,
    chineseTraditional,
    czech,
    danish,
    dutch,
    english,
    finnish,
    french,
    german,
    greek,
    hindi,
    hungarian,
    indonesian,
    italian,
    japanese,
    korean,
    latvian,
    norwegian,
    polish,
    portuguese,
    romanian,
    russian,
    spanish,
    swedish,
    thai,
    turkish,
    ukrainian,
    vietnamese,
};

/// The device's language settings: the game picks a brand-new player's language from them.
class DeviceLanguage {
public:
    virtual ~DeviceLanguage() = default;
    virtual SystemLanguage Language() const = 0;
    /// The device's culture name, language and region joined by a hyphen ("pt-BR", "es-ES", "en"); may be
    /// empty.
    virtual std::string CultureName() const = 0;
    /// The decimal separator of the device's region (UTF-8); "." where the device does not say.
    virtual std::string DecimalSeparator() const { return "."; }

    /// The device language the game reads. Defaults to the process environment (`EnvironmentDeviceLanguage`).
    static const DeviceLanguage& Device();
    /// Replaces the device language; nullptr restores the default. The caller keeps ownership.
    static void SetDevice(const DeviceLanguage* deviceLanguage);
};

/// The headless device language: the POSIX locale variables LC_ALL, LC_MESSAGES and LANG, first set one
/// wins ("pt_BR.UTF-8" is Portuguese, culture "pt-BR"; "C" and "POSIX" are English without a culture).
class EnvironmentDeviceLanguage final : public DeviceLanguage {
public:
    SystemLanguage Language() const override;
    std::string CultureName() const override;

    /// The locale text the process environment gives.
    static std::string LocaleText();
    /// Reads one locale text ("zh_TW.UTF-8", "de_DE@euro", "fr").
    static SystemLanguage LanguageOf(std::string_view locale);
    static std::string CultureNameOf(std::string_view locale);
};

/// A device language that says what it is told: tests and the headless driver's options.
class FixedDeviceLanguage final : public DeviceLanguage {
public:
    FixedDeviceLanguage(SystemLanguage language, std::string cultureName)
        : language_(language), cultureName_(std::move(cultureName)) {}
    SystemLanguage Language() const override { return language_; }
    std::string CultureName() const override { return cultureName_; }

private:
    SystemLanguage language_;
    std::string cultureName_;
};

} // namespace vellomir
