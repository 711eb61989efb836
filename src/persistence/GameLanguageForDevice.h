#pragma once

#include "core/Languages.h"
#include "platform/DeviceLanguage.h"

#include <string_view>

namespace vellomir {

/// The language a brand-new player starts in, from the device's language and culture name ("pt-BR").
/// Devices in a language the game does not speak start in English, except where the culture settles it.
Languages GameLanguageForDevice(SystemLanguage language, std::string_view cultureName);

} // namespace vellomir
