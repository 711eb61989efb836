#include "platform/SaveFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellomir {

namespace {

// Never follows a planted link, never waits on a planted pipe.
int OpenLockFile(const std::filesystem::path& path) {
    int descriptor = -1;
    do {
        descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

bool IsRegularFile(int descriptor) {
    struct stat info {};
    return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    const std::filesystem::path path = folder / kFileName;
    descriptor_ = OpenLockFile(path);
    if (descriptor_ < 0 ? errno == ELOOP : !IsRegularFile(descriptor_)) {
        // Something other than our lock file has its name (a link, a pipe): it holds nothing of the
        // player's, so it makes way for the real one.
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        ::unlink(path.c_str());
        descriptor_ = OpenLockFile(path);
        if (descriptor_ >= 0 && !IsRegularFile(descriptor_)) {
            ::close(descriptor_);
            descriptor_ = -1;
            errno = EEXIST;
        }
    }
    if (descriptor_ < 0) {
        problem_ = "open " + path.string() + ": " + std::strerror(errno);
        return;
    }
    int result = 0;
    do {
        result = ::flock(descriptor_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        status_ = Status::held;
        return;
    }
    status_ = errno == EWOULDBLOCK ? Status::inUse : Status::failed;
    problem_ = "lock " + path.string() + ": " + std::strerror(errno);
    ::close(descriptor_);
    descriptor_ = -1;
}

SaveFolderLock::~SaveFolderLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_); // lets go of the lock; the file stays for the next start
    }
}

} // namespace vellomir
