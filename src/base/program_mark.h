// The mark a running program keeps on its folder, so that an install into that folder waits for its end,
// and the lock an install keeps on it, so that a second install at once is told apart from a program.
//
// The mark is a shared lock (flock) on the file "ProgramRunning.lock" in the folder, held from the start to
// the end of the program. The system drops it whenever the program ends, a crash or a kill included, so a
// program that is gone never blocks an install, and a process id used again by another program means
// nothing here. The file stays in the folder, empty: removing it while another holds it would split the
// lock in two.
//
// An install takes, first, an exclusive lock on "InstallRunning.lock", a file of the installs alone, then
// the exclusive lock on "ProgramRunning.lock". A second install finds the first lock taken and is told as
// an install under way; a program never takes it, so the second lock taken alone means a program runs. Both
// are flocks, dropped by the system with the install, so a killed install blocks nothing.
#pragma once

#include <string>

constexpr const char* ProgramRunningFileName = "ProgramRunning.lock";
constexpr const char* InstallRunningFileName = "InstallRunning.lock";

// Marks the folder for this program's run (and unmarks the folder marked before, if another); false when
// the mark could not be made: the program then runs unmarked. Waits a few seconds while an install holds
// the folder.
bool MarkProgramRunning(const std::string& folder);
// Ends this program's mark.
void UnmarkProgramRunning();

// An install's hold on a program folder: no program of that folder runs and no other install works in it
// while it is held, and no program can mark the folder until it is released.
class InstallHold {
  public:
    enum class Outcome { Held, InstallUnderWay, ProgramRunning, Failed };
    InstallHold() = default;
    InstallHold(const InstallHold&) = delete;
    InstallHold& operator=(const InstallHold&) = delete;
    ~InstallHold();
    // Takes the hold without waiting. On Failed, FailedPath() names the lock file and Reason() says why (it
    // is a link, a folder, or could not be made or locked).
    Outcome Take(const std::string& folder);
    const std::string& FailedPath() const { return failedPath_; }
    const std::string& Reason() const { return reason_; }

  private:
    void Release();
    int installDescriptor_ = -1;
    int programDescriptor_ = -1;
    std::string failedPath_;
    std::string reason_;
};
