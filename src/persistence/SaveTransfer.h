#pragma once

#include "engine/DateTime.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveFilePaths.h"
#include "platform/FileSystem.h"

#include <string>
#include <string_view>

namespace vellomir {

/// What a save holds, in a few words, for the player to check before it replaces theirs.
struct SavePreview {
    double timeActivePlay = 0; ///< seconds of active play
    double gold = 0;
    int ascensions = 0;
    DateTime lastPlayed; ///< the record's last frame of play, local time
};

/// A save read back from its text.
struct SaveText {
    enum class Verdict { save, foreign, damaged, newer };
    Verdict verdict = Verdict::damaged;
    /// Why the text was refused, in the player's words; empty for a save.
    std::string problem;
    /// The save's entries (the record under the save key, and what is kept beside it).
    KeyedEntries entries;
    SavePreview preview;
};

/// A save as a single line of text a player can copy and paste, to move it to another device or keep it
/// by hand: "VELLOMIR:1:<crc32>:<base64>", where the base64 is the save file's document compressed with
/// zlib and the CRC-32 (eight hex digits) covers the compressed bytes. The document is the save file's
/// own keyed store, with its checksum per entry, so a text that was cut, retyped or changed is refused
/// rather than played.
class SaveTransfer {
public:
    static constexpr std::string_view kPrefix = "VELLOMIR:";
    static constexpr int kTextVersion = 1;
    /// The copy of the current main save kept when a text replaces it.
    static constexpr const char* kBeforeImportName = "Vellomir_before_import.data";

    /// The text of a save's entries.
    static std::string Export(const KeyedEntries& entries);
    /// Reads a text back. Spaces and line breaks a chat or mail program put in are ignored. A text of
    /// another program, or of a game with another save key, is foreign; one cut short or changed is
    /// damaged; one of a later text version, or whose record a later version of the game wrote, is newer.
    static SaveText Read(std::string_view text, const std::string& saveKey, int currentVersion);
    /// The preview of a record.
    static SavePreview PreviewOf(const nlohmann::ordered_json& record);

    /// Makes the entries the main save: the current main file is first copied aside as
    /// "Vellomir_before_import.data" (never over an earlier copy). The error says why not; then nothing
    /// was changed but, at most, that copy.
    static FileError MakeMainSave(FileSystem& fileSystem, const SaveFilePaths& paths,
                                  const KeyedEntries& entries, DateTime now);
};

} // namespace vellomir
