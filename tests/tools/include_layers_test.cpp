// The floors of src/ stay as drawn: every #include of every source file is read and checked against the
// rules of its folder, so that a layer crossing fails here with the file and the include that crosses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string file;   // relative to src/, e.g. "takeoff/limits/climb_limit.cpp"
    std::string target; // as written between the quotes or angle brackets
    bool quoted;
};

// The folder of src/ that a path relative to src/ lies in ("" for a file directly in src/).
std::string FloorOf(const std::string& path) {
    auto slash = path.find('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Files that need Qt: the platform layer, the windows (*_form.*) and the Qt glue (*_qt.*); main starts Qt.
bool IsQtFile(const std::string& path) {
    std::string stem = fs::path(path).stem().string();
    return FloorOf(path) == "ui" || EndsWith(stem, "_form") || EndsWith(stem, "_qt") ||
           path == "shell/main.cpp";
}

const std::set<std::string> CoreFloors = {"base",    "richtext",      "charts",    "takeoff",
                                          "landing", "weightbalance", "airportdb", "output"};

bool IsQtHeader(const Include& include) {
    const std::string& t = include.target;
    return !include.quoted && t.size() > 1 && t[0] == 'Q' &&
           (std::isupper(static_cast<unsigned char>(t[1])) || t[1] == 't');
}

std::vector<Include> ReadIncludes() {
    std::vector<Include> includes;
    const fs::path src = fs::path(VARKEL_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            auto start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line.compare(start, 8, "#include") != 0) continue;
            auto open = line.find_first_of("\"<", start + 8);
            if (open == std::string::npos) continue;
            auto close = line.find(line[open] == '"' ? '"' : '>', open + 1);
            if (close == std::string::npos) continue;
            includes.push_back({file, line.substr(open + 1, close - open - 1), line[open] == '"'});
        }
    }
    return includes;
}

struct LayerRule {
    const char* name;
    std::function<bool(const Include&)> crosses; // true: the include breaks the rule
};

TEST(IncludeLayers, EachFloorIncludesOnlyWhatItMay) {
    const std::vector<Include> includes = ReadIncludes();
    ASSERT_GT(includes.size(), 100u) << "the sources were not found under " << VARKEL_SOURCE_DIR;
    const std::vector<LayerRule> rules = {
        {"the base includes nothing else of src/",
         [](const Include& i) {
             return FloorOf(i.file) == "base" && i.quoted && FloorOf(i.target) != "base";
         }},
        {"core folders include neither the shell, the pages, the platform layer nor a window",
         [](const Include& i) {
             std::string to = FloorOf(i.target);
             return CoreFloors.count(FloorOf(i.file)) && !IsQtFile(i.file) && i.quoted &&
                    (to == "shell" || to == "pages" || to == "ui" || IsQtFile(i.target));
         }},
        {"the rich text includes only the base",
         [](const Include& i) {
             std::string to = FloorOf(i.target);
             return FloorOf(i.file) == "richtext" && i.quoted && to != "base" && to != "richtext";
         }},
        {"the platform layer includes only the base and the rich text",
         [](const Include& i) {
             std::string to = FloorOf(i.target);
             return FloorOf(i.file) == "ui" && i.quoted && to != "base" && to != "richtext" && to != "ui";
         }},
        {"the pages reach the shell only through its request header",
         [](const Include& i) {
             return FloorOf(i.file) == "pages" && i.quoted && FloorOf(i.target) == "shell" &&
                    i.target != "shell/page_requests.h";
         }},
        {"core files include no Qt header",
         [](const Include& i) { return !IsQtFile(i.file) && IsQtHeader(i); }},
    };
    for (const LayerRule& rule : rules) {
        std::vector<std::string> crossings;
        for (const Include& include : includes)
            if (rule.crosses(include)) crossings.push_back(include.file + " includes " + include.target);
        std::sort(crossings.begin(), crossings.end());
        std::string list;
        for (const std::string& c : crossings)
            list += "\n  " + c;
        EXPECT_TRUE(crossings.empty()) << rule.name << ":" << list;
    }
}

// The scan sees what it must: a Qt file's Qt header and the pages' request header are found and allowed.
TEST(IncludeLayers, ScanFindsTheIncludesItChecks) {
    const std::vector<Include> includes = ReadIncludes();
    auto found = [&](const std::string& file, const std::string& target) {
        return std::any_of(includes.begin(), includes.end(),
                           [&](const Include& i) { return i.file == file && i.target == target; });
    };
    EXPECT_TRUE(found("pages/form1t_form.cpp", "shell/page_requests.h"));
    EXPECT_TRUE(found("base/record_file.cpp", "base/record_file.h"));
    EXPECT_TRUE(found("ui/rich_text_box.cpp", "richtext/rtf_reader.h"));
    EXPECT_TRUE(std::any_of(includes.begin(), includes.end(),
                            [](const Include& i) { return IsQtFile(i.file) && IsQtHeader(i); }));
}

} // namespace
