// The mark a running program keeps on its folder, so that an install into that folder waits for its end.
//
// The mark is a shared lock (flock) on the file "ProgramRunning.lock" in the folder, held from the start to
// the end of the program. The system drops it whenever the program ends, a crash or a kill included, so a
// program that is gone never blocks an install, and a process id used again by another program means
// nothing here. The file stays in the folder, empty: removing it while another holds it would split the
// lock in two.
#pragma once

#include <string>

constexpr const char* ProgramRunningFileName = "ProgramRunning.lock";

// Marks the folder for this program's run (and unmarks the folder marked before, if another); false when
// the mark could not be made: the program then runs unmarked. Waits a few seconds while an install holds
// the folder.
bool MarkProgramRunning(const std::string& folder);
// Ends this program's mark.
void UnmarkProgramRunning();

// An install's hold on a program folder: no program of that folder runs while it is held, and no program
// can mark the folder until it is released.
class InstallHold {
  public:
    enum class Outcome { Held, ProgramRunning, Failed };
    InstallHold() = default;
    InstallHold(const InstallHold&) = delete;
    InstallHold& operator=(const InstallHold&) = delete;
    ~InstallHold();
    // Takes the hold without waiting. On Failed, Reason() says why (the lock file is a link, a folder, or
    // could not be made or locked).
    Outcome Take(const std::string& folder);
    const std::string& Reason() const { return reason_; }

  private:
    int descriptor_ = -1;
    std::string reason_;
};
