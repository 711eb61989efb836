/*
 * Holds the preferences in a map in memory that the constructor fills from one keyed store file.
 * Getting, setting and deleting keys work on that map alone, so a change reaches the disk when
 * Save writes the whole map out again. A failed Save is logged and returns false; the map keeps
 * its values, so a later Save can try again.
 */
#include "persistence/FilePreferences.h"

#include "engine/ErrorLog.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveFileLoader.h"

namespace vellomir {

FilePreferences::FilePreferences(FileSystem& fileSystem, const std::filesystem::path& dataFolder,
                                 DateTime now)
    : fileSystem_(fileSystem), path_(dataFolder / kFileName) {
    // A missing file is not damage: it gives no entries, so the loop below does nothing and the
    // preferences start empty.
    const StoreContent content = KeyedStore::Read(fileSystem_, path_);
    if (content.status == StoreContent::Status::damaged) {
        ErrorLog::Write(std::string("Bad preferences file ") + kFileName + ": " + content.problem);
        SetDamagedSaveAside(fileSystem_, path_, kCorruptedName, now);
        return;
    }
    for (const auto& [key, value] : content.entries) {
        if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
        }
    }
}

std::optional<std::string> FilePreferences::GetString(std::string_view key) const {
    const auto value = values_.find(key);
    if (value == values_.end()) {
        return std::nullopt;
    }
    return value->second;
}

void FilePreferences::SetString(std::string_view key, std::string_view text) {
    values_.insert_or_assign(std::string(key), std::string(text));
}

bool FilePreferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void FilePreferences::DeleteKey(std::string_view key) {
    if (const auto value = values_.find(key); value != values_.end()) {
        values_.erase(value);
    }
}

bool FilePreferences::Save() {
    KeyedEntries entries;
    for (const auto& [key, text] : values_) {
        entries.emplace(key, text);
    }
    // The durable write puts its temporary file in this folder, so the folder has to exist first.
    if (FileError error = fileSystem_.CreateFolders(path_.parent_path())) {
        ErrorLog::Write("save error - " + *error);
        return false;
    }
    if (FileError error = KeyedStore::Write(fileSystem_, path_, entries)) {
        ErrorLog::Write("save error - " + *error);
        return false;
    }
    return true;
}

} // namespace vellomir
