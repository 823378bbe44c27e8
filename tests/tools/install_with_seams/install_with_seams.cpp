// The installer with its test seams, built for the installer's tests alone (varkel_install has none): the
// command line of varkel_install, and these settings of its environment:
//   VARKEL_TEST_FAIL_DIGEST=N                 the N-th digest of the run fails, as the library's may
//   VARKEL_TEST_FAIL_FLUSH=N                  the N-th flush to the disk (a file's or a folder's) fails
//                                             with an input/output error (0: none); the last line then
//                                             says how many flushes the run made ("Flushes: K")
//   VARKEL_TEST_LINK_BEFORE_WRITE=NAME>TARGET just before each write of NAME, NAME becomes a link to TARGET
//                                             (another process of the pilot's, between check and write)
//   VARKEL_TEST_HOLD_BEFORE_WRITE=FOLDER      before the first write, makes FOLDER/held and waits until
//                                             FOLDER/go exists
//   VARKEL_TEST_SHIPPED_BEFORE=NAME=DIGEST;.. digests that earlier versions shipped, besides the table
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>

#include "airportdb/db_integrity.h"
#include "flush_counter.h"
#include "install/install_command.h"
#include "install/install_seams.h"
#include "ui/services.h"

namespace {

namespace fs = std::filesystem;

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void LinkBeforeWrite(const std::string& setting) {
    const size_t at = setting.find('>');
    if (at == std::string::npos) return;
    const std::string name = setting.substr(0, at), target = setting.substr(at + 1);
    TestSeams().BeforeWrite = [name, target](const std::string& path) {
        if (fs::path(path).filename() != name) return;
        std::error_code error;
        fs::remove(path, error);
        fs::create_symlink(target, path, error);
    };
}

void HoldBeforeWrite(const std::string& folder) {
    TestSeams().BeforeWrite = [folder, held = false](const std::string&) mutable {
        if (held) return;
        held = true;
        std::ofstream(folder + "/held") << "held\n";
        for (int waited = 0; !fs::exists(folder + "/go") && waited < 60000; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
}

void ShippedBefore(const std::string& setting) {
    TestSeams().AddEarlierShipped = [setting](FileDigests& digests) {
        size_t start = 0;
        while (start < setting.size()) {
            size_t end = setting.find(';', start);
            if (end == std::string::npos) end = setting.size();
            const std::string pair = setting.substr(start, end - start);
            if (const size_t at = pair.find('='); at != std::string::npos)
                digests[pair.substr(0, at)].insert(pair.substr(at + 1));
            start = end + 1;
        }
    };
}

} // namespace

int main(int argc, char** argv) {
    if (const std::string failing = Setting("VARKEL_TEST_FAIL_DIGEST"); !failing.empty())
        FailDbDigestNumber(std::atoi(failing.c_str()));
    const std::string failingFlush = Setting("VARKEL_TEST_FAIL_FLUSH");
    static FlushCounter flushes(std::atoi(failingFlush.c_str()));
    ui::Services().FileSystem = &flushes;
    if (const std::string link = Setting("VARKEL_TEST_LINK_BEFORE_WRITE"); !link.empty())
        LinkBeforeWrite(link);
    if (const std::string hold = Setting("VARKEL_TEST_HOLD_BEFORE_WRITE"); !hold.empty())
        HoldBeforeWrite(hold);
    if (const std::string shipped = Setting("VARKEL_TEST_SHIPPED_BEFORE"); !shipped.empty())
        ShippedBefore(shipped);
    const int status = RunInstallCommand(argc, argv);
    if (!failingFlush.empty()) std::cerr << "Flushes: " << flushes.Count() << "\n";
    return status;
}
