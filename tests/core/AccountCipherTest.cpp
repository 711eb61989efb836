/*
 * Checks AccountCipher against a fixed cipher text made by other tools and against its own output,
 * deciphered again. Encrypt and Decrypt both return an optional, so a refusal shows as an empty
 * result plus a line in ErrorLog, not as an exception. The tests share one pass phrase and one
 * 13-byte salt, and vary one of the inputs to provoke a refusal.
 */
#include "core/AccountCipher.h"

#include "engine/ErrorLog.h"
#include "support/QuietLog.h"

#include <array>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

constexpr std::array<std::uint8_t, 13> kSalt = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66,
                                                0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc};
constexpr std::string_view kPassPhrase = "Pa55word";
// Enciphered outside the game (PBKDF2-HMAC-SHA1 from Python, AES-256-CBC from the openssl tool), so a
// password remembered by any build of the game stays readable.
constexpr std::string_view kKnownClearText = "Vellomir \xc3\xb6 \xe2\x82\xac\xf0\x9f\x98\x80";
constexpr std::string_view kKnownCipherText = "VJu/ezHLMkpnNyvWRFblq8kQP3mdbbfm4BaZaiulaQQ=";

using AccountCipherTest = QuietLog;

TEST_F(AccountCipherTest, MatchesTheCipherTextMadeOutsideTheGame) {
    EXPECT_EQ(AccountCipher::Encrypt(kKnownClearText, kPassPhrase, kSalt), kKnownCipherText);
    EXPECT_EQ(AccountCipher::Decrypt(kKnownCipherText, kPassPhrase, kSalt), kKnownClearText);
}

TEST_F(AccountCipherTest, RoundTripsPasswordsOfEveryLength) {
    // AES works on 16-byte blocks. The sixteen-byte text fills one exactly, so its padding needs a
    // second block, while the 30-byte text with two umlauts ends inside its second block.
    for (const std::string_view clear :
         {"", "a", "exactly16bytes!!", "p\xc3\xa4ss w\xc3\xb6rd with blanks + plus"}) {
        const auto cipher = AccountCipher::Encrypt(clear, kPassPhrase, kSalt);
        ASSERT_TRUE(cipher.has_value()) << clear;
        EXPECT_NE(*cipher, clear);
        EXPECT_EQ(AccountCipher::Decrypt(*cipher, kPassPhrase, kSalt), clear);
    }
}

TEST_F(AccountCipherTest, BlanksStandForPlusSigns) {
    std::string throughAForm(kKnownCipherText);
    std::replace(throughAForm.begin(), throughAForm.end(), '+', ' ');
    EXPECT_EQ(AccountCipher::Decrypt(throughAForm, kPassPhrase, kSalt), kKnownClearText);
}

TEST_F(AccountCipherTest, WrongKeyOrDamageIsReportedNotThrown) {
    std::array<std::uint8_t, 13> otherSalt = kSalt;
    // One flipped bit (0x00 becomes 0x01) is enough, since PBKDF2 derives an unrelated key from
    // it.
    otherSalt[0] ^= 1;
    struct Case {
        const char* what;
        std::string cipherText;
        std::string_view passPhrase;
        // Only a view, like passPhrase, so otherSalt has to outlive the cases built from it.
        std::span<const std::uint8_t> salt;
    };
    // The shortened text keeps 24 Base64 characters, which hold 18 bytes and so no whole number of
    // blocks.
    const Case cases[] = {
        {"wrong pass phrase", std::string(kKnownCipherText), "Pa55worD", kSalt},
        {"wrong salt", std::string(kKnownCipherText), kPassPhrase, otherSalt},
        {"not Base64", "not*base64!", kPassPhrase, kSalt},
        {"cut short", std::string(kKnownCipherText.substr(0, 24)), kPassPhrase, kSalt},
        {"empty", "", kPassPhrase, kSalt},
        {"no settings", std::string(kKnownCipherText), "", {}},
    };
    for (const Case& c : cases) {
        // Without this, a line logged by an earlier case could satisfy the check below.
        ErrorLog::Clear();
        std::optional<std::string> clear;
        EXPECT_NO_THROW(clear = AccountCipher::Decrypt(c.cipherText, c.passPhrase, c.salt)) << c.what;
        // A wrong key may by chance unpad cleanly; then the text must at least not be the password.
        EXPECT_NE(clear, std::optional<std::string>(kKnownClearText)) << c.what;
        if (!clear) {
            EXPECT_TRUE(ErrorLog::Contains("Account password could not be deciphered")) << c.what;
        }
    }
}

TEST_F(AccountCipherTest, RefusesToEncipherWithoutSettingsOrWithBrokenText) {
    EXPECT_FALSE(AccountCipher::Encrypt("secret", "", kSalt).has_value());
    EXPECT_TRUE(ErrorLog::Contains("Account cipher is not configured"));
    // The byte 0xff occurs nowhere in valid UTF-8, so here the text is refused although the key
    // settings are good. The message differs from the one above, so that earlier line cannot
    // satisfy this check.
    EXPECT_FALSE(AccountCipher::Encrypt("broken \xff utf-8", kPassPhrase, kSalt).has_value());
    EXPECT_TRUE(ErrorLog::Contains("Account password could not be enciphered"));
}

} // namespace
} // namespace vellomir
