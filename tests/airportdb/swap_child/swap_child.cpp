// A test helper that installs a database into a folder and stops before a chosen rename, so that the
// test can kill it there: swap_child FOLDER STEP. The new files are read from FOLDER/incoming/. Before
// the STEP-th rename (1 for the first) it writes "paused" to its standard output and waits to be killed;
// with no such rename it finishes and exits with 0 on success.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "airportdb/db_file_swap.h"
#include "airportdb/db_update.h"
#include "base/file_io.h"
#include "ui/services_qt.h"

namespace {

class PausingFileSystem : public ui::QtFileSystem {
  public:
    explicit PausingFileSystem(int pauseAt) : pauseAt_(pauseAt) {}
    FileOutcome RenameFile(const std::string& from, const std::string& to) override {
        if (++renames_ == pauseAt_) {
            std::fputs("paused\n", stdout);
            std::fflush(stdout);
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        return ui::QtFileSystem::RenameFile(from, to);
    }

  private:
    int pauseAt_;
    int renames_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const std::string folder = argv[1];
    PausingFileSystem fileSystem(std::stoi(argv[2]));
    ui::Services().FileSystem = &fileSystem;
    std::vector<std::string> files;
    for (const char* name : {DbFiles::Airports, DbFiles::Runways, DbFiles::Version}) {
        const std::optional<std::string> bytes = ReadWholeFile(JoinPath(argv[3], name));
        if (!bytes) return 3;
        files.push_back(*bytes);
    }
    // As the update and the CD import install: the files, their integrity record and the version.
    return InstallDatabase(folder, files[0], files[1], files[2]) == FileOutcome::Ok ? 0 : 1;
}
