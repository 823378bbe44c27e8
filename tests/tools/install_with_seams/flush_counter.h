// The file system of the program with its flushes to the disk counted, one of them failing with an
// input/output error, for the installer's tests (the test build of the installer, and the tests that run
// an install in their own process).
#pragma once

#include <string>

#include "ui/services_qt.h"

class FlushCounter : public ui::QtFileSystem {
  public:
    // failing: the number of the flush that fails (1: the first; 0: none). Without sync the others pass
    // without waiting for the disk: what a flush makes durable is no part of a test that never cuts power.
    explicit FlushCounter(int failing, bool sync = true) : failing_(failing), sync_(sync) {}
    FileOutcome FlushToDisk(const std::string& path) override {
        if (++count_ == failing_) return FileOutcome::IoError;
        return sync_ ? ui::QtFileSystem::FlushToDisk(path) : FileOutcome::Ok;
    }
    int Count() const { return count_; }

  private:
    int failing_;
    bool sync_;
    int count_ = 0;
};
