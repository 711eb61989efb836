/*
 * Turns a save's entries into one line of text and back. Export serializes the keyed store,
 * compresses it, then joins prefix, version, checksum and Base64; Read undoes these steps from the
 * outside in, and the first that fails decides the verdict. The checksum is compared before
 * inflating, so only bytes that match it are unpacked and parsed. No state is kept, and reading
 * touches no file: replacing the main save is a separate step.
 */
#include "persistence/SaveTransfer.h"

#include "persistence/Crc32.h"
#include "persistence/ReplaceMainSave.h"
#include "persistence/SaveFileLoader.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <openssl/evp.h>
#include <zlib.h>

namespace vellomir {

namespace {

constexpr const char* kForeign = "This is not a Vellomir save text.";
constexpr const char* kDamaged = "This save text is damaged or incomplete; copy it again in full.";
constexpr const char* kNewer =
    "This save text comes from a newer version of Vellomir; update the game to import it.";

// The buffer starts at zlib's worst-case size; compress2 lowers `size` to what it wrote, hence the
// resize. An error gives an empty string.
std::string Compress(std::string_view bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string compressed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        return {};
    }
    compressed.resize(size);
    return compressed;
}

// Nothing when the bytes are not a whole zlib stream or would inflate past the largest save.
std::optional<std::string> Inflate(std::string_view compressed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    char buffer[64 * 1024];
    int status = Z_OK;
    // Each round inflates up to 64 KiB. A stream cut short ends the loop too: with no input left,
    // zlib reports a buffer error instead of Z_OK. The size check runs in every round, so the
    // output passes the limit by one buffer at most.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
        if (out.size() > KeyedStore::kMaxFileBytes) {
            status = Z_MEM_ERROR;
        }
    }
    // Bytes left over after the stream's end also make the result nothing.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole ? std::optional<std::string>(std::move(out)) : std::nullopt;
}

std::string Base64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the zero byte EVP_EncodeBlock ends with: 4
    // bytes need 4 * 2 + 1 = 9, and the returned length of 8 drops that zero.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // The block decoder counts the padding as bytes.
    std::size_t padding = 0;
    // Eight characters ending in "==" decode to 6 bytes, 2 of them padding, so 4 remain. Left in,
    // the extra bytes would make the checksum differ.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '=' && padding < 2; --i) {
        ++padding;
    }
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

// Leading zeros keep the width at eight, which Read counts on to find the next colon; the ninth
// char is the terminator.
std::string Hex8(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

SaveText Refused(SaveText::Verdict verdict, const char* problem) {
    SaveText read;
    read.verdict = verdict;
    read.problem = problem;
    return read;
}

} // namespace

std::string SaveTransfer::Export(const KeyedEntries& entries) {
    const std::string compressed = Compress(KeyedStore::Serialize(entries));
    return std::string(kPrefix) + std::to_string(kTextVersion) + ":" + Hex8(Crc32(compressed)) + ":" +
           Base64(compressed);
}

SaveText SaveTransfer::Read(std::string_view pasted, const std::string& saveKey, int currentVersion) {
    std::string text;
    for (const char c : pasted) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            text.push_back(c);
        }
    }
    if (!text.starts_with(kPrefix)) {
        return Refused(SaveText::Verdict::foreign, kForeign);
    }
    std::string_view rest = std::string_view(text).substr(kPrefix.size());
    const std::size_t versionEnd = rest.find(':');
    // One to six digits, so std::stoi below can neither overflow nor meet an empty text.
    if (versionEnd == std::string_view::npos || versionEnd == 0 || versionEnd > 6 ||
        rest.substr(0, versionEnd).find_first_not_of("0123456789") != std::string_view::npos) {
        return Refused(SaveText::Verdict::damaged, kDamaged);
    }
    if (std::stoi(std::string(rest.substr(0, versionEnd))) > kTextVersion) {
        return Refused(SaveText::Verdict::newer, kNewer);
    }
    rest.remove_prefix(versionEnd + 1);
    // Once "1:" is removed, "0a1b2c3d:AAAA" has its checksum at 0 to 7, the colon at 8 and the
    // Base64 from 9.
    if (rest.size() < 9 || rest[8] != ':') {
        return Refused(SaveText::Verdict::damaged, kDamaged);
    }
    const std::string checksum(rest.substr(0, 8));
    const std::optional<std::string> compressed = FromBase64(rest.substr(9));
    if (!compressed || Hex8(Crc32(*compressed)) != checksum) {
        return Refused(SaveText::Verdict::damaged, kDamaged);
    }
    const std::optional<std::string> document = Inflate(*compressed);
    if (!document) {
        return Refused(SaveText::Verdict::damaged, kDamaged);
    }
    StoreContent content = KeyedStore::Parse(*document);
    if (content.status != StoreContent::Status::read) {
        return Refused(SaveText::Verdict::damaged, kDamaged);
    }
    // Another build of the game keeps its record under another key: that save is not this game's.
    const StoredRecord stored = StoredRecordFrom(content, saveKey);
    if (stored.status != StoredRecord::Status::record) {
        return Refused(SaveText::Verdict::foreign, kForeign);
    }
    // With the game at 20601, a record last played at 20700 is refused; one at 20601 or below is
    // taken.
    if (RecordNumber(stored.record, "lastVersionPlayed") > currentVersion) {
        return Refused(SaveText::Verdict::newer, kNewer);
    }
    SaveText read;
    read.verdict = SaveText::Verdict::save;
    read.preview = PreviewOf(stored.record);
    read.entries = std::move(content.entries);
    return read;
}

SavePreview SaveTransfer::PreviewOf(const nlohmann::ordered_json& record) {
    SavePreview preview;
    preview.timeActivePlay = RecordNumber(record, "timeActivePlay");
    preview.gold = RecordNumber(record, "gold");
    preview.ascensions = static_cast<int>(RecordNumber(record, "ascendedTimesLifetime"));
    // A missing, non-string or unreadable time leaves the default DateTime. The type is checked
    // first because `get` throws on a mismatch.
    const auto lastPlayed = record.find("lastTimeBeforeAway");
    if (lastPlayed != record.end() && lastPlayed->is_string()) {
        preview.lastPlayed = DateTime::ParseIso(lastPlayed->get<std::string>()).value_or(DateTime());
    }
    return preview;
}

// The entries are not checked here: they should come from a Read whose verdict is save.
FileError SaveTransfer::MakeMainSave(FileSystem& fileSystem, const SaveFilePaths& paths,
                                     const KeyedEntries& entries, DateTime now) {
    return ReplaceMainSave(fileSystem, paths, entries, kBeforeImportName, now);
}

} // namespace vellomir
