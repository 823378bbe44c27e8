// The committed gradient-chart tables are exactly what their generator prints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(GradientChartTables, GeneratorReproducesCommittedTables) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    std::string command =
        std::string("python3 \"") + VARKEL_SOURCE_DIR + "/tools/takeoff/gradient_charts.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
