// The generators in tools/ share one command line: --check or --write, and nothing is written without
// --write.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

int ExitStatus(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Any command line but exactly one of --check and --write is a usage error, before anything is built
// or written.
TEST(GeneratorCommandLine, RefusesAnythingButCheckOrWrite) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    for (const char* generator : {"limit_charts.py", "gradient_charts.py", "takeoff_distance_gen.py",
                                  "v1_charts_gen.py", "landing_charts.py", "make_help_documents.py"}) {
        for (const char* arguments : {"", "--bogus", "--check --write", "f8on"}) {
            std::string command = std::string("python3 \"") + VARKEL_SOURCE_DIR + "/tools/" + generator +
                                  "\" " + arguments + " 2> /dev/null";
            EXPECT_EQ(ExitStatus(command), 2) << generator << " " << arguments;
        }
    }
}

} // namespace
