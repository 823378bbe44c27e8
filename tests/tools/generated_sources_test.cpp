// Every chart source a generator writes states, at its head and in the same words, that it follows the
// rule above and that its supplied lines are not the aircraft's certified chart data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(GeneratedChartSources, EachHeadClosesWithTheCommonWords) {
    const std::regex written(
        "// Written by tools/[a-z0-9_/]+\\.py --write; edit the generator, not this file\\.\n");
    const std::regex generated("[Gg]enerated by|[Ww]ritten by tools/|edit the generator|do not edit");
    const std::string closing = "// The given lines are copied as the chart states them; every other line is "
                                "supplied by the rule above.\n"
                                "// The supplied lines are not the aircraft's certified chart data.\n";
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VARKEL_SOURCE_DIR) / "src")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        // The head: the comment lines before the first include.
        const std::string head = source.substr(0, source.find("#include"));
        if (!std::regex_search(head, generated)) continue;
        ++count;
        const std::string name = fs::relative(entry.path(), VARKEL_SOURCE_DIR).generic_string();
        EXPECT_NE(head.find(closing), std::string::npos) << name;
        EXPECT_TRUE(std::regex_search(head, written)) << name;
    }
    EXPECT_GT(count, 20) << "no generated chart sources found under " << VARKEL_SOURCE_DIR;
}

} // namespace
