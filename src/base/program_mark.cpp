// The running program's mark on its folder, and an install's hold on it.
#include "base/program_mark.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "base/file_io.h"

namespace {

int MarkDescriptor = -1;

// Opens the lock file, made when missing; never through a link, and only a plain file. -1 with the reason
// when it cannot be.
int OpenLockFile(const std::string& folder, std::string& reason) {
    const std::string path = JoinPath(folder, ProgramRunningFileName);
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (descriptor < 0) {
        reason = errno == ELOOP ? std::string("a link stands there") : FileErrorReason(errno);
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = "not a plain file";
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

int LockWithoutWaiting(int descriptor, int operation) {
    int result;
    do
        result = ::flock(descriptor, operation | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

bool MarkProgramRunning(const std::string& folder) {
    UnmarkProgramRunning();
    std::string reason;
    const int descriptor = OpenLockFile(folder, reason);
    if (descriptor < 0) return false;
    // An install holds the folder for seconds at most; a program started meanwhile waits for it.
    for (int tries = 0; LockWithoutWaiting(descriptor, LOCK_SH) != 0; ++tries) {
        if (errno != EWOULDBLOCK || tries == 100) {
            ::close(descriptor);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    MarkDescriptor = descriptor;
    return true;
}

void UnmarkProgramRunning() {
    if (MarkDescriptor < 0) return;
    ::close(MarkDescriptor); // the lock goes with the last descriptor of its open file
    MarkDescriptor = -1;
}

InstallHold::~InstallHold() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

InstallHold::Outcome InstallHold::Take(const std::string& folder) {
    if (descriptor_ >= 0) return Outcome::Held;
    const int descriptor = OpenLockFile(folder, reason_);
    if (descriptor < 0) return Outcome::Failed;
    if (LockWithoutWaiting(descriptor, LOCK_EX) != 0) {
        const bool running = errno == EWOULDBLOCK;
        reason_ = running ? std::string() : FileErrorReason(errno);
        ::close(descriptor);
        return running ? Outcome::ProgramRunning : Outcome::Failed;
    }
    descriptor_ = descriptor;
    return Outcome::Held;
}
