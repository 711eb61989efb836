#pragma once

#include <filesystem>
#include <string>

namespace vellomir {

/// One copy of the game per save folder: an exclusive lock on "Vellomir.lock" in the folder, held for as
/// long as this object lives (the system lets go of it however the process ends, a kill included). Two
/// copies on one folder would write over each other's progress.
class SaveFolderLock {
public:
    static constexpr const char* kFileName = "Vellomir.lock";

    enum class Status {
        held,  ///< this copy has the folder to itself
        inUse, ///< another copy of the game holds it
        failed ///< the lock could not be taken for another reason (`problem` says which)
    };

    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    Status status() const { return status_; }
    const std::string& problem() const { return problem_; }

private:
    int descriptor_ = -1;
    Status status_ = Status::failed;
    std::string problem_;
};

} // namespace vellomir
