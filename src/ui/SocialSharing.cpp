/*
 * Turns the configured links into addresses and hands them to the platform to open. `Open` gets
 * its address from `Address`, which reads the active settings on every call, and then records in
 * the shared state that the chat or forum was opened. Support mail takes a separate path: its
 * address is built with an escaped subject and leaves no mark in the state.
 */
#include "ui/SocialSharing.h"

#include "core/AssetFile.h"
#include "core/GameSettings.h"
#include "engine/Runtime.h"
#include "platform/ExternalLinks.h"

#include <filesystem>

namespace vellomir {

SocialSharing::State& SocialSharing::state() {
    return Runtime::State<State>();
}

namespace {

// Returns a reference into the active settings, not a copy; `Address` copies it before handing it
// on.
const std::string& Configured(SocialSharing::Link link) {
    const GameSettings::Links& links = GameSettings::Active().links;
    switch (link) {
    case SocialSharing::Link::forum:
        return links.forum;
    case SocialSharing::Link::chat:
        return links.chat;
    case SocialSharing::Link::twitter:
        return links.twitter;
    case SocialSharing::Link::facebook:
        return links.facebook;
    case SocialSharing::Link::privacyPolicy:
        return links.privacyPolicy;
    case SocialSharing::Link::termsAndConditions:
        break;
    }
    return links.termsAndConditions;
}

bool IsWebAddress(const std::string& address) {
    // `rfind` with position 0 can match only at the very start, so this is a prefix test; it is
    // case-sensitive.
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

} // namespace

std::string SocialSharing::Address(Link link) {
    const std::string& configured = Configured(link);
    // Empty has to be caught here: further down it would be joined to the asset path and no longer
    // look like a missing link.
    if (configured.empty() || IsWebAddress(configured)) {
        return configured;
    }
    // A document that comes with the game.
    return "file://" + std::filesystem::absolute(AssetPath(configured)).lexically_normal().string();
}

bool SocialSharing::Open(Link link) {
    const std::string address = Address(link);
    if (address.empty()) {
        return false;
    }
    const bool opened = ExternalLinks::Active().Open(address);
    // The flags are set only after a successful open, and nothing here clears them again.
    if (opened && link == Link::chat) {
        state().discordOpened = true;
    }
    if (opened && link == Link::forum) {
        state().redditOpened = true;
    }
    return opened;
}

std::string SocialSharing::SupportMailAddress() {
    const std::string& address = GameSettings::Active().links.supportMail;
    if (address.empty()) {
        return {};
    }
    return "mailto:" + address + "?subject=" + EscapeURLFunction("Vellomir support") +
           "&body=" + EscapeURLFunction("");
}

bool SocialSharing::ButtonSendSupportMail() {
    const std::string address = SupportMailAddress();
    return !address.empty() && ExternalLinks::Active().Open(address);
}

// Works byte by byte, so a UTF-8 character of several bytes becomes several groups: "é" (C3 A9)
// gives "%C3%A9".
std::string SocialSharing::EscapeURLFunction(std::string_view text) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // `char` may be signed; without the cast a byte above 127 could turn negative and index
        // outside `hex`.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            // High half first, then the low half: a space is 0x20, so "%20".
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0x0F];
        }
    }
    return escaped;
}

} // namespace vellomir
