// The generators in tools/ share one command line: --check or --write, and nothing is written without
// --write.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Any command line but exactly one of --check and --write is a usage error (exit 2 and the usage message),
// before anything is built or written. Every refused command line runs in one Python interpreter
// (tests/tools/refused_command_lines.py), as a Python start per command line would make this test slow.
TEST(GeneratorCommandLine, RefusesAnythingButCheckOrWrite) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    std::string command = std::string("python3 -B \"") + VARKEL_SOURCE_DIR +
                          "/tests/tools/refused_command_lines.py\" \"" + VARKEL_SOURCE_DIR + "/tools\"";
    std::map<std::string, std::string> outcomes;
    for (const char* generator :
         {"takeoff/limit_charts.py", "takeoff/gradient_charts.py", "takeoff/takeoff_distance_gen.py",
          "takeoff/v1_charts_gen.py", "landing_charts.py", "help/make_help_documents.py"}) {
        for (const char* arguments : {"", "--bogus", "--check --write", "f8on"}) {
            const std::string run = std::string(generator) + "|" + arguments;
            command += " '" + run + "'";
            outcomes[run] = "(not run)";
        }
    }
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    EXPECT_EQ(pclose(pipe), 0) << output;

    // Each line: generator|arguments|usage or no usage|exit status.
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        const size_t status = line.rfind('|');
        const size_t usage = line.rfind('|', status - 1);
        if (status == std::string::npos || usage == std::string::npos) continue;
        outcomes[line.substr(0, usage)] = line.substr(usage + 1);
    }
    for (const auto& [run, outcome] : outcomes)
        EXPECT_EQ(outcome, "usage|2") << run;
}

} // namespace
