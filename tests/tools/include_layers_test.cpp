// The floors of src/ stay as drawn: every #include of every source file is read and checked against the
// floors of src/floors.txt, the table the build makes its libraries from, so that a floor crossing fails
// here with the file and the include that crosses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string file;   // relative to src/, e.g. "takeoff/limits/climb_limit.cpp"
    std::string target; // as written between the quotes or angle brackets
    bool quoted;
};

struct Floor {
    std::string name;
    std::string kind;               // "core", "qt" or "program"
    std::vector<std::string> files; // folders ("charts/") and patterns of names ("output/*_form.*")
    std::vector<std::string> may;   // floors below and single headers
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The lines of src/floors.txt: "name kind files... : may include..."; "#" starts a note.
std::vector<Floor> ParseFloors(std::istream& in) {
    std::vector<Floor> floors;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        auto colon = line.find(':');
        std::vector<std::string> left = Words(line.substr(0, colon));
        if (left.empty()) continue;
        Floor floor;
        floor.name = left[0];
        floor.kind = left.size() > 1 ? left[1] : "";
        floor.files.assign(left.begin() + std::min<size_t>(2, left.size()), left.end());
        if (colon != std::string::npos) floor.may = Words(line.substr(colon + 1));
        floors.push_back(floor);
    }
    return floors;
}

std::vector<Floor> ReadFloors(const fs::path& table) {
    std::ifstream in(table);
    return ParseFloors(in);
}

// A "*" of a pattern of names matches any characters but "/".
bool GlobMatches(const std::string& pattern, const std::string& text) {
    if (pattern.empty()) return text.empty();
    if (pattern[0] == '*') {
        for (size_t i = 0; i <= text.size(); ++i) {
            if (GlobMatches(pattern.substr(1), text.substr(i))) return true;
            if (i < text.size() && text[i] == '/') return false;
        }
        return false;
    }
    return !text.empty() && pattern[0] == text[0] && GlobMatches(pattern.substr(1), text.substr(1));
}

// How closely a pattern names a file, as the build weighs it: -1 not at all, a folder by its length, a
// pattern of names above any folder.
int MatchScore(const std::string& pattern, const std::string& file) {
    if (!pattern.empty() && pattern.back() == '/')
        return file.compare(0, pattern.size(), pattern) == 0 ? static_cast<int>(pattern.size()) : -1;
    return GlobMatches(pattern, file) ? 100000 : -1;
}

// The floor of a file relative to src/; nullptr when no floor names it.
const Floor* FloorOf(const std::vector<Floor>& floors, const std::string& file) {
    const Floor* owner = nullptr;
    int best = -1;
    for (const Floor& floor : floors)
        for (const std::string& pattern : floor.files) {
            int score = MatchScore(pattern, file);
            if (score > best) {
                best = score;
                owner = &floor;
            }
        }
    return owner;
}

bool IsQtHeader(const Include& include) {
    const std::string& t = include.target;
    return !include.quoted && t.size() > 1 && t[0] == 'Q' &&
           (std::isupper(static_cast<unsigned char>(t[1])) || t[1] == 't');
}

// What breaks the table: a file on no floor, an include of a floor (or a floor's header) that the file's
// floor may not include, a Qt header in a core file.
std::vector<std::string> Crossings(const std::vector<Floor>& floors, const std::vector<Include>& includes) {
    std::vector<std::string> crossings;
    for (const Include& include : includes) {
        const Floor* from = FloorOf(floors, include.file);
        if (!from) {
            crossings.push_back(include.file + " lies on no floor");
            continue;
        }
        if (IsQtHeader(include) && from->kind == "core") {
            crossings.push_back(include.file + " (core floor " + from->name + ") includes Qt's " +
                                include.target);
            continue;
        }
        if (!include.quoted) continue;
        const Floor* to = FloorOf(floors, include.target);
        if (!to || to == from) continue;
        const bool allowed = std::any_of(from->may.begin(), from->may.end(), [&](const std::string& entry) {
            return entry == to->name || entry == include.target;
        });
        if (!allowed)
            crossings.push_back(include.file + " (floor " + from->name + ") includes " + include.target +
                                " (floor " + to->name + ")");
    }
    std::sort(crossings.begin(), crossings.end());
    crossings.erase(std::unique(crossings.begin(), crossings.end()), crossings.end());
    return crossings;
}

std::vector<Include> ReadIncludes(const fs::path& src) {
    std::vector<Include> includes;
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

const fs::path SourceRoot = fs::path(VARKEL_SOURCE_DIR) / "src";

std::string Listed(const std::vector<std::string>& lines) {
    std::string list;
    for (const std::string& line : lines)
        list += "\n  " + line;
    return list;
}

TEST(IncludeLayers, EachFloorIncludesOnlyWhatItMay) {
    const std::vector<Floor> floors = ReadFloors(SourceRoot / "floors.txt");
    ASSERT_GT(floors.size(), 10u) << "the table of floors was not found under " << SourceRoot;
    const std::vector<Include> includes = ReadIncludes(SourceRoot);
    ASSERT_GT(includes.size(), 100u) << "the sources were not found under " << SourceRoot;
    const std::vector<std::string> crossings = Crossings(floors, includes);
    EXPECT_TRUE(crossings.empty()) << "includes that cross the floors of src/floors.txt:"
                                   << Listed(crossings);
}

// The table itself: known kinds, every floor reached from the ground up (a floor includes only floors
// below it, so the libraries never link in a circle), every single header there, every source on a floor.
TEST(IncludeLayers, TableOfFloorsHoldsTogether) {
    const std::vector<Floor> floors = ReadFloors(SourceRoot / "floors.txt");
    ASSERT_FALSE(floors.empty());
    std::set<std::string> below;
    for (const Floor& floor : floors) {
        EXPECT_TRUE(floor.kind == "core" || floor.kind == "qt" || floor.kind == "program") << floor.name;
        EXPECT_FALSE(floor.files.empty()) << floor.name;
        for (const std::string& entry : floor.may) {
            if (entry.find('/') != std::string::npos) {
                EXPECT_TRUE(fs::exists(SourceRoot / entry)) << floor.name << " may include " << entry;
                const Floor* owner = FloorOf(floors, entry);
                EXPECT_TRUE(owner && below.count(owner->name)) << floor.name << " may include " << entry;
            } else {
                EXPECT_TRUE(below.count(entry))
                    << floor.name << " may include " << entry << ", no floor below it";
            }
        }
        EXPECT_TRUE(below.insert(floor.name).second) << floor.name << " is named twice";
    }
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot)) {
        std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        std::string file = fs::relative(entry.path(), SourceRoot).generic_string();
        EXPECT_NE(FloorOf(floors, file), nullptr) << file << " lies on no floor";
    }
}

// The checker finds what it must: each of these includes breaks the table, each of the others keeps it.
TEST(IncludeLayers, CatchesEveryKindOfCrossing) {
    const std::vector<Floor> floors = ReadFloors(SourceRoot / "floors.txt");
    struct Case {
        const char* file;
        const char* target;
        bool quoted;
        bool crosses;
    };
    const Case cases[] = {
        {"base/probe.h", "charts/piecewise.h", true, true},                // the ground includes nothing
        {"charts/probe.h", "takeoff/takeoff_driver.h", true, true},        // a core floor upward
        {"landing/probe.h", "weightbalance/wb_computation.h", true, true}, // core floors side by side
        {"airportdb/probe.h", "output/worksheets.h", true, true},          //
        {"takeoff/probe.cpp", "landing/landing_driver.h", true, true},     // only the landing Vref
        {"weightbalance/wb_probe.cpp", "ui/controls.h", true, true},       // a core file, the Qt layer
        {"weightbalance/wb_probe.cpp", "weightbalance/form1wb_form.h", true, true}, // a core file, its window
        {"weightbalance/wb_probe_form.cpp", "pages/form1t_form.h", true, true},     // a window, the pages
        {"weightbalance/wb_probe_form.cpp", "shell/page_requests.h", true, true},   // a window, the shell
        {"pages/probe.h", "shell/page_requests.h", true, true},                     // the pages, the shell
        {"pages/probe_form.cpp", "weightbalance/form1wb_form.h", true, true},       // the pages, another page
        {"ui/probe.cpp", "output/worksheets.h", true, true},                        // the Qt layer upward
        {"charts/probe.cpp", "QWidget", false, true},                               // Qt in the core
        {"pages/probe.cpp", "QString", false, true},                                // Qt in a core part
        {"takeoff/probe.cpp", "landing/vref.h", true, false},
        {"weightbalance/wb_probe_form.cpp", "ui/page_requests.h", true, false},
        {"weightbalance/wb_probe_form.cpp", "output/form_print_form.h", true, false},
        {"pages/probe_form.cpp", "takeoff/takeoff_driver.h", true, false},
        {"shell/probe.cpp", "weightbalance/form1wb_form.h", true, false},
        {"ui/probe.cpp", "QWidget", false, false},
        {"charts/probe.cpp", "vector", false, false},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> crossings = Crossings(floors, {{c.file, c.target, c.quoted}});
        EXPECT_EQ(!crossings.empty(), c.crosses) << c.file << " includes " << c.target << Listed(crossings);
    }
}

// A probe header written into a copy of the table and a folder of sources is found by the same scan.
TEST(IncludeLayers, ProbeHeaderInACopyIsFound) {
    TestFolder folder;
    const fs::path src = fs::path(folder.Path()) / "src";
    fs::create_directories(src / "charts");
    fs::create_directories(src / "pages");
    fs::copy_file(SourceRoot / "floors.txt", src / "floors.txt");
    std::ofstream(src / "charts" / "probe.h") << "#pragma once\n#include \"charts/piecewise.h\"\n";
    std::ofstream(src / "pages" / "probe.h") << "#pragma once\n#include \"base/numbers.h\"\n";
    const std::vector<Floor> floors = ReadFloors(src / "floors.txt");
    EXPECT_TRUE(Crossings(floors, ReadIncludes(src)).empty());

    std::ofstream(src / "charts" / "probe.h", std::ios::app) << "#include \"takeoff/takeoff_driver.h\"\n";
    std::ofstream(src / "pages" / "probe.h", std::ios::app) << "  #include \"shell/startup.h\"\n";
    const std::vector<std::string> crossings = Crossings(floors, ReadIncludes(src));
    ASSERT_EQ(crossings.size(), 2u) << Listed(crossings);
    EXPECT_NE(crossings[0].find("charts/probe.h (floor charts) includes takeoff/takeoff_driver.h"),
              std::string::npos);
    EXPECT_NE(crossings[1].find("pages/probe.h (floor pages) includes shell/startup.h"), std::string::npos);
}

// The scan sees what it must: a window's Qt header, the pages' requests, the rich text of the Qt layer.
TEST(IncludeLayers, ScanFindsTheIncludesItChecks) {
    const std::vector<Include> includes = ReadIncludes(SourceRoot);
    auto found = [&](const std::string& file, const std::string& target) {
        return std::any_of(includes.begin(), includes.end(),
                           [&](const Include& i) { return i.file == file && i.target == target; });
    };
    EXPECT_TRUE(found("pages/form1t_form.cpp", "ui/page_requests.h"));
    EXPECT_TRUE(found("base/record_file.cpp", "base/record_file.h"));
    EXPECT_TRUE(found("ui/rich_text_box.cpp", "richtext/rtf_reader.h"));
    EXPECT_TRUE(found("ui/key_translation.h", "Qt"));
}

} // namespace
