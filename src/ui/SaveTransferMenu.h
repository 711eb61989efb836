#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// The saves section of the settings: the player's save as a text to copy, a pasted text read for its
/// preview and imported, and the rotating snapshots listed and restored. Every text is the player's
/// language. An import or a restore replaces the main save and leaves the run writing nothing more: the
/// front end then starts the game again from the files.
namespace SaveTransferMenu {

/// The live save as one line of text; empty when there is no save to copy.
std::string ExportText();

/// A pasted text read back: the preview line ("Play time … · Gold … · Ascensions … · Last played …"), or
/// why it is refused.
struct PastedSave {
    bool importable = false;
    std::string text;
};
PastedSave ReadPasted(std::string_view pasted);

/// The snapshots, newest first: "2026-05-02 21:30:05 · play 1d 02:03:04 · gold 1.50e30".
std::vector<std::string> SnapshotRows();
/// The time a listed snapshot was taken, as the confirmation names it; empty when there is none.
std::string SnapshotTime(std::size_t index);

/// Makes the pasted text, respectively snapshot `index` of `SnapshotRows`, the main save. Empty when it
/// did; else what the player is told (nothing was changed).
std::string Import(std::string_view pasted);
std::string Restore(std::size_t index);

} // namespace SaveTransferMenu

} // namespace vellomir
