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

// Opens a lock file of the folder, made when missing; never through a link, and only a plain file. -1 with
// the reason when it cannot be.
int OpenLockFile(const std::string& folder, const char* name, std::string& reason) {
    const std::string path = JoinPath(folder, name);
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
    const int descriptor = OpenLockFile(folder, ProgramRunningFileName, reason);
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
    Release();
}

void InstallHold::Release() {
    // The program's lock first: a program waiting for it may start once it goes, and finds no install.
    if (programDescriptor_ >= 0) ::close(programDescriptor_);
    if (installDescriptor_ >= 0) ::close(installDescriptor_);
    programDescriptor_ = installDescriptor_ = -1;
}

InstallHold::Outcome InstallHold::Take(const std::string& folder) {
    if (programDescriptor_ >= 0) return Outcome::Held;
    // Each lock in turn, always in this order, so that two installs never wait on each other.
    const struct {
        const char* Name;
        int& Descriptor;
        Outcome Taken;
    } locks[] = {{InstallRunningFileName, installDescriptor_, Outcome::InstallUnderWay},
                 {ProgramRunningFileName, programDescriptor_, Outcome::ProgramRunning}};
    for (const auto& lock : locks) {
        failedPath_ = JoinPath(folder, lock.Name);
        const int descriptor = OpenLockFile(folder, lock.Name, reason_);
        if (descriptor < 0) {
            Release();
            return Outcome::Failed;
        }
        if (LockWithoutWaiting(descriptor, LOCK_EX) != 0) {
            const bool taken = errno == EWOULDBLOCK;
            reason_ = taken ? std::string() : FileErrorReason(errno);
            ::close(descriptor);
            Release();
            return taken ? lock.Taken : Outcome::Failed;
        }
        lock.Descriptor = descriptor;
    }
    failedPath_.clear();
    return Outcome::Held;
}
