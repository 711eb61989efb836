/*
 * Enciphers text with AES-256-CBC through OpenSSL and deciphers it again. Encrypting goes from
 * UTF-8 to UTF-16 little-endian bytes, through the cipher and into Base64; decrypting walks the
 * same path backwards. Key and initialisation vector are both derived from pass phrase and salt
 * and are not carried in the result, so both sides need the same two inputs. Each step returns an
 * empty optional on failure and the next runs only on a value, so any failure ends in one log line
 * and no text.
 */
#include "core/AccountCipher.h"

#include "core/GameSettings.h"
#include "engine/ErrorLog.h"

#include <array>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <vector>

namespace vellomir {

namespace {

// AES-256 takes a 32-byte key; its block, and so the CBC vector, is 16 bytes.
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kIvBytes = 16;

using Bytes = std::vector<unsigned char>;

/// Key and initialisation vector, wiped from memory when they go.
struct KeyMaterial {
    std::array<unsigned char, kKeyBytes + kIvBytes> bytes{};
    // OPENSSL_cleanse is used because a plain memset on memory about to be released may be
    // optimised away.
    ~KeyMaterial() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
    const unsigned char* Key() const { return bytes.data(); }
    // The vector is the last 16 of the 48 derived bytes, right behind the key.
    const unsigned char* Iv() const { return bytes.data() + kKeyBytes; }
};

// Draws key and vector from a single PBKDF2 run. Changing the iteration count, the digest, the
// sizes or their order makes text enciphered earlier undecipherable.
std::optional<KeyMaterial> Derive(std::string_view passPhrase, std::span<const std::uint8_t> salt) {
    if (passPhrase.empty() || salt.empty()) {
        ErrorLog::Write("Account cipher is not configured");
        return std::nullopt;
    }
    KeyMaterial material;
    if (PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                          static_cast<int>(salt.size()), AccountCipher::kIterations, EVP_sha1(),
                          static_cast<int>(material.bytes.size()), material.bytes.data()) != 1) {
        return std::nullopt;
    }
    return material;
}

// Handles both directions; the smart pointer frees the context on each return path.
std::optional<Bytes> RunCipher(const Bytes& input, const KeyMaterial& material, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, material.Key(),
                                      material.Iv(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough: 32 bytes in become 48 out.
    Bytes output(input.size() + kIvBytes);
    int written = 0;
    int finalWritten = 0;
    // The final call writes behind what the update wrote. When deciphering it also checks the
    // padding, which is where a wrong key usually shows.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        // A failed run may already have written clear bytes, so the buffer is wiped before it is
        // dropped.
        OPENSSL_cleanse(output.data(), output.size());
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

// UTF-8 to UTF-16 little-endian bytes; nothing for malformed UTF-8.
std::optional<Bytes> Utf8ToUtf16Le(std::string_view text) {
    Bytes out;
    out.reserve(text.size() * 2);
    // Low byte first: 0x20AC goes out as AC 20.
    auto put = [&out](std::uint32_t unit) {
        out.push_back(static_cast<unsigned char>(unit & 0xFF));
        out.push_back(static_cast<unsigned char>(unit >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 0xC3 starts two bytes. A
        // continuation byte such as 0x80 cannot lead and gives 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) {
            return std::nullopt;
        }
        // Strips the length bits from the lead: for three bytes the mask is 0x7F >> 3 = 0x0F.
        std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            point = point << 6 | (next & 0x3F);
        }
        // Indexed by sequence length. The bytes C0 80 decode to 0, below the 0x80 a two-byte form
        // must reach, and are refused.
        static constexpr std::uint32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallestOfLength[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return std::nullopt; // overlong forms, beyond Unicode, or a lone surrogate
        }
        // Points beyond 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which
        // splits into D83D and DE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            put(0xD800 | point >> 10);
            put(0xDC00 | (point & 0x3FF));
        } else {
            put(point);
        }
        i += length;
    }
    return out;
}

// UTF-16 little-endian bytes to UTF-8; nothing for an odd byte count or unpaired surrogates.
std::optional<std::string> Utf16LeToUtf8(const Bytes& bytes) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t point = bytes[i] | static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        // A low surrogate is valid only behind a high one, and those are consumed together below.
        if (point >= 0xDC00 && point <= 0xDFFF) {
            return std::nullopt;
        }
        if (point >= 0xD800 && point <= 0xDBFF) {
            if (i + 3 >= bytes.size()) {
                return std::nullopt;
            }
            const std::uint32_t low = bytes[i + 2] | static_cast<std::uint32_t>(bytes[i + 3]) << 8;
            if (low < 0xDC00 || low > 0xDFFF) {
                return std::nullopt;
            }
            point = 0x10000 + ((point - 0xD800) << 10 | (low - 0xDC00));
            // Skips the low surrogate; the loop's own step passes the high one.
            i += 2;
        }
        if (point < 0x80) {
            out += static_cast<char>(point);
        } else if (point < 0x800) {
            out += static_cast<char>(0xC0 | point >> 6);
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            out += static_cast<char>(0xE0 | point >> 12);
            out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | point >> 18);
            out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return out;
}

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Strict Base64: whole groups of four, padding only at the very end.
std::optional<Bytes> DecodeBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Leaves out just the trailing padding, so whitespace or an equals sign further forward is
    // refused before OpenSSL sees it.
    for (std::size_t i = 0; i + padding < text.size(); ++i) {
        if (!IsBase64Character(text[i])) {
            return std::nullopt;
        }
    }
    Bytes out(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) {
        return std::nullopt;
    }
    // Eight characters ending in two equals signs decode to 6 bytes, of which 4 are kept.
    out.resize(static_cast<std::size_t>(decoded) - padding); // EVP_DecodeBlock counts the padding as zeros
    return out;
}

std::string EncodeBase64(const Bytes& bytes) {
    // The extra byte holds the terminating zero that EVP_EncodeBlock writes: 5 bytes need 8
    // characters plus 1, and the resize cuts the zero off.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

} // namespace

std::optional<std::string> AccountCipher::Encrypt(std::string_view clearText, std::string_view passPhrase,
                                                  std::span<const std::uint8_t> salt) {
    std::optional<Bytes> plain = Utf8ToUtf16Le(clearText);
    const std::optional<KeyMaterial> material = plain ? Derive(passPhrase, salt) : std::nullopt;
    const std::optional<Bytes> cipher = material ? RunCipher(*plain, *material, true) : std::nullopt;
    // Wiped before the result is looked at, so the clear bytes go on success and failure alike.
    if (plain) {
        OPENSSL_cleanse(plain->data(), plain->size());
    }
    if (!cipher) {
        ErrorLog::Write("Account password could not be enciphered");
        return std::nullopt;
    }
    return EncodeBase64(*cipher);
}

std::optional<std::string> AccountCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase,
                                                  std::span<const std::uint8_t> salt) {
    std::string text(cipherText);
    // A plus sign turns into a space when form-encoded text is decoded; Base64 has no spaces, so
    // turning them back is unambiguous.
    for (char& c : text) {
        c = c == ' ' ? '+' : c;
    }
    const std::optional<Bytes> cipher = DecodeBase64(text);
    const std::optional<KeyMaterial> material = cipher ? Derive(passPhrase, salt) : std::nullopt;
    std::optional<Bytes> plain = material ? RunCipher(*cipher, *material, false) : std::nullopt;
    std::optional<std::string> clearText = plain ? Utf16LeToUtf8(*plain) : std::nullopt;
    if (plain) {
        OPENSSL_cleanse(plain->data(), plain->size());
    }
    if (!clearText) {
        ErrorLog::Write("Account password could not be deciphered");
    }
    return clearText;
}

// Uses the pass phrase and salt of the active settings; text enciphered under other settings will
// not decipher with these.
std::optional<std::string> AccountCipher::Encrypt(std::string_view clearText) {
    const GameSettings& settings = GameSettings::Active();
    return Encrypt(clearText, settings.CipherPassPhrase(), settings.cipherSalt);
}

std::optional<std::string> AccountCipher::Decrypt(std::string_view cipherText) {
    const GameSettings& settings = GameSettings::Active();
    return Decrypt(cipherText, settings.CipherPassPhrase(), settings.cipherSalt);
}

} // namespace vellomir
