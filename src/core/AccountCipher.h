#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vellomir {

/// The cipher that keeps the remembered cloud account's password off the device in the clear
/// (`PlayerDataLocal.accountPassword`). AES-256-CBC with PKCS#7 padding; key and initialisation
/// vector are the 48 bytes PBKDF2-HMAC-SHA1 (1000 iterations) derives from the pass phrase and salt
/// of the game settings; the password is enciphered as UTF-16LE and handed out as Base64.
/// Texts on our side are UTF-8. A failure is logged and returned as nothing; nothing throws.
class AccountCipher {
public:
    static constexpr int kIterations = 1000;

    /// Base64 cipher text of `clearText`; nothing when the text is not valid UTF-8 or the
    /// pass phrase or salt is empty (settings missing).
    static std::optional<std::string> Encrypt(std::string_view clearText, std::string_view passPhrase,
                                              std::span<const std::uint8_t> salt);
    /// The clear text back. Blanks count as '+' (a Base64 text sent through a web form loses its plus
    /// signs). Nothing for damaged Base64, a wrong pass phrase or salt, broken padding or broken UTF-16.
    static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase,
                                              std::span<const std::uint8_t> salt);

    /// The same with the pass phrase and salt of the game settings (`GameSettings::Active()`).
    static std::optional<std::string> Encrypt(std::string_view clearText);
    static std::optional<std::string> Decrypt(std::string_view cipherText);
};

} // namespace vellomir
