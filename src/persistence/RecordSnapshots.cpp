/*
 * Keeps dated copies of the record as keyed store files in the snapshots folder. Due tells whether
 * a new one is wanted, Take writes it and prunes the folder, GiveWayOldest frees room, and Restore
 * turns a chosen one into the main save. They all build on List, which reads the folder newest
 * first and also refreshes the cached newest snapshot that Due answers from. Code that adds or
 * removes a snapshot therefore has to keep that cache right, as Take and GiveWayOldest do by
 * listing again.
 */
#include "persistence/RecordSnapshots.h"

#include "engine/ErrorLog.h"
#include "persistence/DurableWrite.h"
#include "persistence/KeyedStore.h"
#include "persistence/ReplaceMainSave.h"
#include "persistence/SaveFileLoader.h"
#include "persistence/SetAside.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace vellomir {

namespace {

constexpr const char* kExtension = ".data";

// Sorts by name the way it sorts by time: "Vellomir 2026-01-05 09-03-00.data".
std::string SnapshotStem(DateTime time) {
    const DateTime::Civil c = time.ToCivil();
    char text[48];
    std::snprintf(text, sizeof text, "Vellomir %04d-%02d-%02d %02d-%02d-%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return text;
}

} // namespace

// The paths are copied, but the file system is held by reference and must outlive this object.
RecordSnapshots::RecordSnapshots(FileSystem& fileSystem, const SaveFilePaths& paths, std::string saveKey)
    : fileSystem_(fileSystem), paths_(paths), saveKey_(std::move(saveKey)) {}

std::vector<SnapshotInfo> RecordSnapshots::List() const {
    std::vector<SnapshotInfo> snapshots;
    for (const std::string& name : fileSystem_.ListFiles(paths_.snapshots)) {
        if (!name.ends_with(kExtension)) {
            continue;
        }
        const std::filesystem::path path = paths_.snapshots / name;
        const StoreContent content = KeyedStore::Read(fileSystem_, path);
        const auto record = content.entries.find(saveKey_);
        const auto time = content.entries.find(kTimeKey);
        // A file without a record object or a time text is passed over without an error. A damaged
        // file has no entries, so it drops out here too.
        if (record == content.entries.end() || !record->second.is_object() || time == content.entries.end() ||
            !time->second.is_string()) {
            continue;
        }
        const std::optional<DateTime> taken = DateTime::ParseIso(time->second.get<std::string>());
        if (!taken) {
            continue;
        }
        snapshots.push_back(SnapshotInfo{path, *taken, RecordNumber(record->second, "timeActivePlay"),
                                         RecordNumber(record->second, "gold")});
    }
    std::sort(snapshots.begin(), snapshots.end(), [](const SnapshotInfo& a, const SnapshotInfo& b) {
        if (a.time != b.time) {
            return a.time > b.time;
        }
        // Taken in the same second: a later copy has the longer name (" 2", then " 10" after " 9").
        const std::string nameA = a.path.filename().string();
        const std::string nameB = b.path.filename().string();
        return nameA.size() != nameB.size() ? nameA.size() > nameB.size() : nameA > nameB;
    });
    // Set even when the folder is empty, so that Due does not list it again on the next call;
    // these members are mutable because List is const.
    newestKnown_ = true;
    newest_ = snapshots.empty() ? std::nullopt : std::optional<SnapshotInfo>(snapshots.front());
    return snapshots;
}

bool RecordSnapshots::Due(double timeActivePlay, DateTime now) const {
    if (!newestKnown_) {
        List();
    }
    if (!newest_) {
        return true;
    }
    // With the newest at 5000 seconds of play, a record at 6800 (1800 more) or at 3200 (1800 less)
    // is due at once; one at 6799 is due only on a later date.
    const SnapshotInfo& newest = *newest_;
    // A record with less play than the newest snapshot is another history (a new game, a restored
    // snapshot): it gets its own snapshot at once.
    if (std::abs(timeActivePlay - newest.timeActivePlay) >= kPlaySecondsBetween) {
        return true;
    }
    // Only a later day counts: a clock set back must not make every save a snapshot.
    return newest.time.Date() < now.Date();
}

// Names reach down to the second, so a second snapshot within it needs another name: copies are
// numbered from 2, as in "Vellomir 2026-01-05 09-03-00 2.data".
std::filesystem::path RecordSnapshots::FreeName(DateTime now) const {
    const std::string stem = SnapshotStem(now);
    std::filesystem::path path = paths_.snapshots / (stem + kExtension);
    for (int copy = 2; fileSystem_.Exists(path); ++copy) {
        path = paths_.snapshots / (stem + " " + std::to_string(copy) + kExtension);
    }
    return path;
}

FileError RecordSnapshots::Take(const nlohmann::ordered_json& record, DateTime now,
                                const KeyedEntries& beside) {
    if (FileError error = fileSystem_.CreateFolders(paths_.snapshots)) {
        return error;
    }
    KeyedEntries entries = beside;
    // Set after `beside` is copied, so the record and the time replace entries of the same keys.
    entries[saveKey_] = record;
    entries[kTimeKey] = now.ToIso();
    const std::string bytes = KeyedStore::Serialize(entries);
    const std::optional<std::uintmax_t> free = fileSystem_.FreeBytes(paths_.snapshots);
    // Asks for room for the snapshot and two more writes of its size: 100,000 bytes need 300,000
    // free. When the free space is not known, the write is tried anyway.
    if (free && *free < bytes.size() * (1 + kSaveRoomsKept)) {
        return "only " + std::to_string(*free) + " bytes are free: that room is kept for the saves";
    }
    if (FileError error = WriteFileDurably(fileSystem_, FreeName(now), bytes)) {
        return error;
    }
    // Listing after the write brings the new snapshot into both the cache and the pruning.
    Prune(List());
    return std::nullopt;
}

bool RecordSnapshots::GiveWayOldest() {
    const std::vector<SnapshotInfo> snapshots = List();
    if (snapshots.empty()) {
        return false;
    }
    // The list is newest first, so the last one goes, even if Prune would have kept it as the
    // furthest in play.
    const std::filesystem::path& oldest = snapshots.back().path;
    if (FileError error = fileSystem_.Remove(oldest)) {
        ErrorLog::Write("save error - snapshot not removed to make room: " + *error);
        return false;
    }
    ErrorLog::Write("save - the device is full: snapshot " + oldest.filename().string() +
                    " removed to make room for the save");
    List(); // the newest known may have gone
    return true;
}

void RecordSnapshots::Prune(const std::vector<SnapshotInfo>& snapshots) {
    std::set<std::filesystem::path> kept;
    std::set<std::int64_t> days;
    const SnapshotInfo* furthest = nullptr;
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        const SnapshotInfo& snapshot = snapshots[i];
        // Of ten snapshots from one day, the first eight are kept by count; the other two go
        // unless one of them is furthest ahead in play.
        if (i < kNewestKept) {
            kept.insert(snapshot.path);
        }
        // Newest first, so the first of each day is that day's newest.
        if (days.size() < kDaysKept && days.insert(snapshot.time.DayNumber()).second) {
            kept.insert(snapshot.path);
        }
        // Strictly greater, so among equal play times the newest is the one kept.
        if (furthest == nullptr || snapshot.timeActivePlay > furthest->timeActivePlay) {
            furthest = &snapshot;
        }
    }
    if (furthest != nullptr) {
        kept.insert(furthest->path);
    }
    // The snapshot at index 0 is in `kept`, so the cached newest stays right without another
    // listing.
    for (const SnapshotInfo& snapshot : snapshots) {
        if (!kept.contains(snapshot.path)) {
            if (FileError error = fileSystem_.Remove(snapshot.path)) {
                ErrorLog::Write("save error - old snapshot not removed: " + *error);
            }
        }
    }
}

std::optional<StoredRecord> RecordSnapshots::Read(const SnapshotInfo& snapshot) const {
    StoredRecord stored = ReadStoredRecord(fileSystem_, snapshot.path, saveKey_);
    if (stored.status != StoredRecord::Status::record) {
        return std::nullopt;
    }
    // The time entry belongs to the snapshot alone; left in, Restore would carry it into the main
    // save.
    stored.beside.erase(kTimeKey);
    return stored;
}

FileError RecordSnapshots::Restore(std::size_t index, DateTime now) {
    // The index refers to this fresh listing and counts from 0, while the message counts from 1: a
    // bad index 3 is reported as snapshot 4.
    const std::vector<SnapshotInfo> snapshots = List();
    if (index >= snapshots.size()) {
        return "there is no snapshot " + std::to_string(index + 1);
    }
    const std::optional<StoredRecord> stored = Read(snapshots[index]);
    if (!stored) {
        return snapshots[index].path.filename().string() + " no longer reads as a snapshot";
    }
    KeyedEntries entries = stored->beside;
    entries[saveKey_] = stored->record;
    return ReplaceMainSave(fileSystem_, paths_, entries, kBeforeRestoreName, now);
}

} // namespace vellomir
