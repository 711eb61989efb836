/*
 * Puts the save manager's transfer and snapshot operations into texts for the player. The reading
 * functions return a line, rows or a refusal; Import and Restore return an empty string for
 * success and otherwise the message to show. No state is kept between calls: each asks the live
 * manager again, and Import reads the pasted text afresh without relying on an earlier preview. A
 * snapshot is known only by its position, so an index holds only while the list is unchanged.
 */
#include "ui/SaveTransferMenu.h"

#include "core/DurationText.h"
#include "core/NumberFormatting.h"
#include "core/TextFormat.h"
#include "localization/LanguageManager.h"
#include "persistence/SaveLoadManager.h"
#include "persistence/SaveTransfer.h"

namespace vellomir::SaveTransferMenu {

namespace {

std::string Translated(const char* key, const std::vector<std::string>& arguments = {}) {
    return FilledOrAsWritten(LanguageManager::GetTranslation(key), arguments);
}

std::string RefusalOf(SaveText::Verdict verdict) {
    switch (verdict) {
    case SaveText::Verdict::foreign:
        return Translated("SAVES.REFUSED.FOREIGN");
    case SaveText::Verdict::newer:
        return Translated("SAVES.REFUSED.NEWER");
    // Callers turn to this function only after ruling out a readable save; that value is listed so
    // that the switch names it. Any verdict without a text of its own ends as damaged.
    case SaveText::Verdict::damaged:
    case SaveText::Verdict::save:
        break;
    }
    return Translated("SAVES.REFUSED.DAMAGED");
}

std::string Failed(const std::string& why) {
    return Translated("SAVES.FAILED", {why});
}

} // namespace

std::string ExportText() {
    const SaveLoadManager* saves = SaveLoadManager::instance();
    return saves != nullptr ? saves->ExportText() : std::string();
}

PastedSave ReadPasted(std::string_view pasted) {
    const SaveLoadManager* saves = SaveLoadManager::instance();
    if (saves == nullptr) {
        return {false, RefusalOf(SaveText::Verdict::damaged)};
    }
    const SaveText read = saves->ReadSaveText(pasted);
    if (read.verdict != SaveText::Verdict::save) {
        return {false, RefusalOf(read.verdict)};
    }
    const SavePreview& preview = read.preview;
    // The argument order is a contract with the translations: play time, gold, ascensions, last
    // played.
    return {true, Translated("SAVES.PREVIEW",
                             {DurationText(preview.timeActivePlay),
                              NumberFormatting::ReturnNumberFormatted(preview.gold),
                              std::to_string(preview.ascensions), preview.lastPlayed.ToReadable()})};
}

std::vector<std::string> SnapshotRows() {
    std::vector<std::string> rows;
    if (SaveLoadManager* saves = SaveLoadManager::instance()) {
        for (const SnapshotInfo& snapshot : saves->Snapshots().List()) {
            rows.push_back(Translated("SAVES.SNAPSHOT",
                                      {snapshot.time.ToReadable(), DurationText(snapshot.timeActivePlay),
                                       NumberFormatting::ReturnNumberFormatted(snapshot.gold)}));
        }
    }
    return rows;
}

std::string SnapshotTime(std::size_t index) {
    if (SaveLoadManager* saves = SaveLoadManager::instance()) {
        // The list is fetched again, so the index is checked against the snapshots of this moment
        // and not those of the rows on screen.
        const std::vector<SnapshotInfo> listed = saves->Snapshots().List();
        if (index < listed.size()) {
            return listed[index].time.ToReadable();
        }
    }
    return {};
}

std::string Import(std::string_view pasted) {
    SaveLoadManager* saves = SaveLoadManager::instance();
    if (saves == nullptr) {
        // An empty string would be taken for success, so the absence of a manager has to produce a
        // message.
        return RefusalOf(SaveText::Verdict::damaged);
    }
    const SaveText read = saves->ReadSaveText(pasted);
    if (read.verdict != SaveText::Verdict::save) {
        return RefusalOf(read.verdict);
    }
    // Only a text with the save verdict gets this far, so entries of a refused text never reach
    // the main save.
    const FileError error = saves->ImportSave(read.entries);
    return error ? Failed(*error) : std::string();
}

std::string Restore(std::size_t index) {
    SaveLoadManager* saves = SaveLoadManager::instance();
    if (saves == nullptr) {
        return Failed("no save");
    }
    // The index is passed on as it came; an error from the manager becomes the player's message.
    const FileError error = saves->RestoreSnapshot(index);
    return error ? Failed(*error) : std::string();
}

} // namespace vellomir::SaveTransferMenu
