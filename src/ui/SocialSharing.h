#pragma once

#include "engine/ClassStates.h"

#include <string>
#include <string_view>

namespace vellomir {

/// The settings' links: the players' forum and chat, two social pages, the privacy policy and the terms,
/// and a support mail form, each opened in the device's browser or mail program. The addresses are
/// settings (`GameSettings::links`); a link without one is not offered.
class SocialSharing {
public:
    enum class Link { forum, chat, twitter, facebook, privacyPolicy, termsAndConditions };

    /// Owned by the live runtime (`state()`); it lasts the whole run of the game.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// The chat and the forum were opened in this run (read by two achievements).
        bool discordOpened = false;
        bool redditOpened = false;
    };
    static State& state();

    /// The address a link opens: a web address as configured, a document of the content folder as a
    /// "file://" address; empty when none is configured.
    static std::string Address(Link link);
    /// Opens the link; false when it has no address or the device could not open it.
    static bool Open(Link link);
    static bool ButtonReddit() { return Open(Link::forum); }
    static bool ButtonDiscord() { return Open(Link::chat); }
    static bool ButtonTwitter() { return Open(Link::twitter); }
    static bool ButtonFacebook() { return Open(Link::facebook); }
    static bool ButtonPrivacyPolicy() { return Open(Link::privacyPolicy); }
    static bool ButtonTermsAndConditions() { return Open(Link::termsAndConditions); }

    /// "mailto:" + the support address + the subject "Vellomir support" and an empty body; empty without an
    /// address.
    static std::string SupportMailAddress();
    static bool ButtonSendSupportMail();
    /// Every character but letters, digits and "-_.~" as %XX (UTF-8 bytes); a space is "%20", never "+".
    static std::string EscapeURLFunction(std::string_view text);
};

} // namespace vellomir
