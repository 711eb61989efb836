#pragma once

#include "platform/FileSystem.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vellomir {

/// Values under text keys, as one save file holds them. Members of objects keep the order they were written
/// in.
using KeyedEntries = std::map<std::string, nlohmann::ordered_json>;

/// What reading a save file gave. A damaged file holds no entries at all: not one value of it is trusted.
struct StoreContent {
    enum class Status { read, missing, damaged };
    Status status = Status::missing;
    KeyedEntries entries;
    std::string problem;       ///< why the file is damaged or could not be read
    std::size_t fileBytes = 0; ///< the size of the file that was read

    bool Holds(const std::string& key) const { return entries.contains(key); }
};

/// The save files' own format: a JSON document with every value under its key and a checksum per value,
/// so that a file cut short, overwritten with other bytes or changed by a flipped bit reads as damaged
/// instead of as progress. docs/save-files.md describes it.
class KeyedStore {
public:
    static constexpr std::string_view kFormatName = "Vellomir keyed store";
    static constexpr int kFormatVersion = 1;
    /// A real save is well under 1 MiB; anything far larger is not one of ours and is not read into memory.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
    /// The game's records nest a few levels deep; deeper text is refused before it is parsed.
    static constexpr int kMaxNesting = 64;

    static std::string Serialize(const KeyedEntries& entries);
    /// Never throws: any fault of the text makes the content damaged, with the reason.
    static StoreContent Parse(std::string_view text);

    static StoreContent Read(FileSystem& fileSystem, const std::filesystem::path& path);
    /// Writes durably (see `WriteFileDurably`).
    static FileError Write(FileSystem& fileSystem, const std::filesystem::path& path,
                           const KeyedEntries& entries);
};

} // namespace vellomir
