// The floors of src/ stay as drawn: every header that the compiler opened for a floor's objects, as Ninja
// recorded it from the compiler's own dependency lists, lies on a floor that floor reaches by
// src/floors.txt, and no core floor opened a Qt header. The compiler's record holds whatever form an
// include takes (angle brackets, a path through "..", a macro), so a crossing fails here with the file
// compiled and the header it opened. Besides, no floor's library calls a function that only a floor out of
// its reach defines (a call declared by hand, without the header).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tools/floor_table.h"

namespace fs = std::filesystem;
using namespace floor_table;

namespace {

const fs::path SourceDir = fs::path(VARKEL_SOURCE_DIR);
const fs::path SourceRoot = SourceDir / "src";

// One object of a floor as the build compiled it, with every file its compile opened.
struct Compile {
    std::string floor;  // the floor whose library (or the program) the object went into
    std::string object; // as the build names it
    std::vector<std::string> opened;
};

// "CMakeFiles/varkel_floor_NAME.dir/..." is an object of the floor NAME, "CMakeFiles/varkel.dir/..." one of
// the program; an object of anything else (the tests, tools, benchmarks) names no floor.
std::string FloorOfObject(const std::string& object) {
    static const std::regex floorObject(R"((^|/)CMakeFiles/varkel_floor_([A-Za-z0-9_]+)\.dir/)");
    static const std::regex programObject(R"((^|/)CMakeFiles/varkel\.dir/)");
    std::smatch match;
    if (std::regex_search(object, match, floorObject)) return match[2];
    if (std::regex_search(object, programObject)) return "program";
    return "";
}

// The floors' compiles in the output of "ninja -t deps": an object's line, then its files indented.
std::vector<Compile> ParseDeps(const std::string& text) {
    std::vector<Compile> compiles;
    bool inFloor = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        if (line[0] != ' ') {
            const size_t colon = line.find(": #deps");
            const std::string object = line.substr(0, colon);
            const std::string floor = colon == std::string::npos ? "" : FloorOfObject(object);
            inFloor = !floor.empty();
            if (inFloor) compiles.push_back({floor, object, {}});
        } else if (inFloor) {
            compiles.back().opened.push_back(line.substr(line.find_first_not_of(' ')));
        }
    }
    return compiles;
}

// A header of Qt: any file under a folder "qt6" or a module folder ("QtCore", "QtWidgets").
bool IsQtFile(const fs::path& path) {
    static const std::regex qtFolder(R"(qt[56]|Qt[A-Z][A-Za-z]*)");
    for (auto part = path.begin(); part != path.end(); ++part)
        if (std::next(part) != path.end() && std::regex_match(part->string(), qtFolder)) return true;
    return false;
}

// What breaks the table among the files the compiles opened, each as "object (floor F) opened file
// (floor G)". A file named relative to the build folder is taken from there; "a/../b" is "b".
std::vector<std::string> Crossings(const std::vector<Floor>& floors, const std::vector<Compile>& compiles,
                                   const fs::path& buildDir, const fs::path& sourceDir) {
    const fs::path src = (sourceDir / "src").lexically_normal();
    std::map<std::string, Reach> reaches;
    std::set<std::string> crossings;
    for (const Compile& compile : compiles) {
        const Floor* from = Named(floors, compile.floor);
        if (!from) {
            crossings.insert(compile.object + " belongs to " + compile.floor + ", no floor of the table");
            continue;
        }
        if (!reaches.count(from->name)) reaches[from->name] = ReachOf(floors, from->name);
        const Reach& reach = reaches[from->name];
        for (const std::string& name : compile.opened) {
            fs::path path(name);
            if (path.is_relative()) path = buildDir / path;
            path = path.lexically_normal();
            if (from->kind == "core" && IsQtFile(path)) {
                crossings.insert(compile.object + " (core floor " + from->name + ") opened Qt's " +
                                 path.string());
                continue;
            }
            const fs::path rel = path.lexically_relative(src);
            if (rel.empty() || *rel.begin() == "..") {
                // The tests and benchmarks stand above every floor.
                for (const char* above : {"tests", "benchmarks"}) {
                    const fs::path outside = path.lexically_relative(sourceDir / above);
                    if (!outside.empty() && *outside.begin() != "..")
                        crossings.insert(compile.object + " (floor " + from->name + ") opened " +
                                         path.string());
                }
                continue;
            }
            const std::string file = rel.generic_string();
            const Floor* to = FloorOf(floors, file);
            if (!to) {
                crossings.insert(compile.object + " (floor " + from->name + ") opened src/" + file +
                                 ", which lies on no floor");
            } else if (!reach.floors.count(to->name) && !reach.headers.count(file)) {
                crossings.insert(compile.object + " (floor " + from->name + ") opened src/" + file +
                                 " (floor " + to->name + ")");
            }
        }
    }
    return {crossings.begin(), crossings.end()};
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string list;
    for (const std::string& line : lines)
        list += "\n  " + line;
    return list;
}

// What a command prints; empty when it failed.
std::string Output(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string text;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    return ::pclose(pipe) == 0 ? text : "";
}

// What "ninja -t deps" prints for the build folder.
std::string NinjaDeps(const fs::path& buildDir) {
    return Output("\"" VARKEL_NINJA "\" -C \"" + buildDir.string() + "\" -t deps 2>/dev/null");
}

// A floor library's external symbols as nm lists them ("ADDRESS T name", "U name"): the functions and data
// it defines for good (weak definitions, as of inline functions, belong to every user) and those it needs.
struct Symbols {
    std::set<std::string> defined;
    std::set<std::string> needed;
};

Symbols ParseNm(const std::string& text) {
    Symbols symbols;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t type = line.find_first_not_of(" 0123456789abcdef");
        if (type == std::string::npos || type == 0 || type + 2 >= line.size() || line[type + 1] != ' ')
            continue;
        const std::string name = line.substr(type + 2);
        if (line[type] == 'U')
            symbols.needed.insert(name);
        else if (std::string("TDBR").find(line[type]) != std::string::npos)
            symbols.defined.insert(name);
    }
    return symbols;
}

TEST(FloorGuard, EveryHeaderAFloorsCompileOpenedLiesWithinItsReach) {
    if (std::string(VARKEL_GENERATOR).find("Ninja") == std::string::npos)
        GTEST_SKIP() << "the guard reads Ninja's record of the compiles; this build uses " VARKEL_GENERATOR;
    const std::vector<Floor> floors = ReadFloors(SourceRoot / "floors.txt");
    ASSERT_GT(floors.size(), 10u) << "the table of floors was not found under " << SourceRoot;
    const fs::path buildDir(VARKEL_BUILD_DIR);
    std::vector<Compile> compiles = ParseDeps(NinjaDeps(buildDir));
    // The log keeps the record of an object whose source has since gone (renamed or removed): not this
    // build's.
    std::erase_if(compiles, [](const Compile& compile) {
        const size_t at = compile.object.find(".dir/src/");
        if (at == std::string::npos) return false;
        std::string source = compile.object.substr(at + 9);
        source = source.substr(0, source.rfind('.')); // "x.cpp.o" is the object of "x.cpp"
        return !fs::exists(SourceRoot / source);
    });

    // Every source file of src/ was compiled in this build, so the record is whole.
    std::set<std::string> compiled;
    for (const Compile& compile : compiles)
        for (const std::string& name : compile.opened) {
            fs::path path(name);
            if (path.is_relative()) path = buildDir / path;
            compiled.insert(path.lexically_normal().lexically_relative(SourceRoot).generic_string());
        }
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot))
        if (entry.path().extension() == ".cpp") {
            const std::string file = fs::relative(entry.path(), SourceRoot).generic_string();
            EXPECT_TRUE(compiled.count(file)) << "src/" << file << " has no record of its compile in "
                                              << buildDir << ": build everything first";
        }

    const std::vector<std::string> crossings = Crossings(floors, compiles, buildDir, SourceDir);
    EXPECT_TRUE(crossings.empty()) << "headers opened across the floors of src/floors.txt:"
                                   << Listed(crossings);
}

// No floor's library needs a symbol that only a floor out of its reach defines: a call upward declared by
// hand links into the program, which holds every floor, so only this finds it.
TEST(FloorGuard, NoFloorCallsAFunctionOfAFloorOutOfItsReach) {
    const std::vector<Floor> floors = ReadFloors(SourceRoot / "floors.txt");
    const fs::path buildDir(VARKEL_BUILD_DIR);
    std::map<std::string, Symbols> symbols; // by floor
    std::map<std::string, std::string> definedBy;
    for (const Floor& floor : floors) {
        const fs::path library = buildDir / ("libvarkel_floor_" + floor.name + ".a");
        if (!fs::exists(library)) continue;
        symbols[floor.name] = ParseNm(Output("nm -g -C \"" + library.string() + "\" 2>/dev/null"));
        EXPECT_FALSE(symbols[floor.name].defined.empty()) << library << " defines nothing (nm)";
        for (const std::string& name : symbols[floor.name].defined)
            definedBy.emplace(name, floor.name);
    }
    ASSERT_GT(symbols.size(), 10u) << "the floors' libraries were not found in " << buildDir
                                   << ": build first";
    std::vector<std::string> crossings;
    for (const auto& [floor, own] : symbols) {
        const Reach reach = ReachOf(floors, floor);
        std::set<std::string> reachable = reach.floors;
        for (const std::string& header : reach.headers)
            if (const Floor* owner = FloorOf(floors, header)) reachable.insert(owner->name);
        for (const std::string& name : own.needed) {
            const auto found = definedBy.find(name);
            if (found != definedBy.end() && !reachable.count(found->second))
                crossings.push_back("floor " + floor + " calls " + name + " of floor " + found->second);
        }
    }
    EXPECT_TRUE(crossings.empty()) << "calls across the floors of src/floors.txt:" << Listed(crossings);
}

TEST(FloorGuard, ReadsTheSymbolsNmLists) {
    const Symbols symbols = ParseNm("numbers.cpp.o:\n"
                                    "0000000000000000 T FormatNumber(double, int)\n"
                                    "0000000000000010 W std::vector<int>::size() const\n"
                                    "                 U ui::ShowMainHelp()\n"
                                    "0000000000000008 B AirportDbState\n");
    EXPECT_EQ(symbols.defined, (std::set<std::string>{"FormatNumber(double, int)", "AirportDbState"}));
    EXPECT_EQ(symbols.needed, (std::set<std::string>{"ui::ShowMainHelp()"}));
}

// The table itself: known kinds, every floor reached from the ground up (a floor includes only floors
// below it, so the libraries never link in a circle), every single header there, every source on a floor.
TEST(FloorGuard, TableOfFloorsHoldsTogether) {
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

// The checker finds what it must in a record as Ninja prints it: each of these opened files breaks the
// table, each of the others keeps it.
TEST(FloorGuard, CatchesEveryKindOfCrossing) {
    const std::vector<Floor> floors = ReadFloors(SourceRoot / "floors.txt");
    const fs::path source = "/work/varkel";
    const fs::path build = source / "build";
    struct Case {
        const char* object;
        const char* opened;
        bool crosses;
    };
    const Case cases[] = {
        {"CMakeFiles/varkel_floor_base.dir/src/base/numbers.cpp.o", "../src/ui/page_requests.h", true},
        {"CMakeFiles/varkel_floor_charts.dir/src/charts/band_chart.cpp.o", "../src/takeoff/takeoff_driver.h",
         true},
        {"CMakeFiles/varkel_floor_charts.dir/src/charts/band_chart.cpp.o",
         "../src/charts/../takeoff/takeoff_driver.h", true},
        {"CMakeFiles/varkel_floor_airportdb.dir/src/airportdb/airport_db.cpp.o",
         "/work/varkel/src/airportdb/../output/worksheets.h", true},
        {"CMakeFiles/varkel_floor_landing.dir/src/landing/x.cpp.o", "../src/weightbalance/wb_computation.h",
         true},
        {"CMakeFiles/varkel_floor_takeoff.dir/src/takeoff/x.cpp.o", "../src/landing/landing_driver.h", true},
        {"CMakeFiles/varkel_floor_weightbalance.dir/src/weightbalance/x.cpp.o", "../src/ui/controls.h", true},
        {"CMakeFiles/varkel_floor_weightbalance.dir/src/weightbalance/x.cpp.o",
         "../src/weightbalance/form1wb_form.h", true},
        {"CMakeFiles/varkel_floor_weightbalance_windows.dir/src/weightbalance/x_form.cpp.o",
         "../src/pages/form1t_form.h", true},
        {"CMakeFiles/varkel_floor_pages_windows.dir/src/pages/x_form.cpp.o", "../src/shell/startup.h", true},
        {"CMakeFiles/varkel_floor_pages_windows.dir/src/pages/x_form.cpp.o",
         "../src/weightbalance/form1wb_form.h", true},
        {"CMakeFiles/varkel_floor_ui.dir/src/ui/x.cpp.o", "../src/output/worksheets.h", true},
        {"CMakeFiles/varkel_floor_ui.dir/src/ui/x.cpp.o", "../src/ui/probe.hpp", false},
        {"CMakeFiles/varkel_floor_base.dir/src/base/x.cpp.o", "../tests/support/test_folder.h", true},
        {"CMakeFiles/varkel_floor_charts.dir/src/charts/x.cpp.o",
         "/usr/include/x86_64-linux-gnu/qt6/QtCore/qstring.h", true},
        {"CMakeFiles/varkel_floor_pages.dir/src/pages/x.cpp.o",
         "/usr/include/x86_64-linux-gnu/qt6/QtCore/QString", true},
        {"CMakeFiles/varkel_floor_takeoff.dir/src/takeoff/x.cpp.o", "../src/landing/vref.h", false},
        {"CMakeFiles/varkel_floor_weightbalance_windows.dir/src/weightbalance/x_form.cpp.o",
         "../src/ui/page_requests.h", false},
        {"CMakeFiles/varkel_floor_weightbalance_windows.dir/src/weightbalance/x_form.cpp.o",
         "../src/output/form_print_form.h", false},
        {"CMakeFiles/varkel_floor_pages_windows.dir/src/pages/x_form.cpp.o",
         "../src/takeoff/takeoff_driver.h", false},
        {"CMakeFiles/varkel_floor_pages_windows.dir/src/pages/x_form.cpp.o", "../src/landing/vref.h", false},
        {"CMakeFiles/varkel_floor_shell_windows.dir/src/shell/x.cpp.o", "../src/weightbalance/form1wb_form.h",
         false},
        {"CMakeFiles/varkel.dir/src/shell/main.cpp.o", "../src/pages/form1t_form.h", false},
        {"CMakeFiles/varkel_floor_ui.dir/src/ui/x.cpp.o",
         "/usr/include/x86_64-linux-gnu/qt6/QtWidgets/QWidget", false},
        {"CMakeFiles/varkel_floor_charts.dir/src/charts/x.cpp.o", "/usr/include/c++/12/vector", false},
        {"tests/CMakeFiles/test_base.dir/base/x_test.cpp.o", "../src/shell/startup.h", false},
    };
    for (const Case& c : cases) {
        const std::string record =
            std::string(c.object) + ": #deps 1, deps mtime 1 (VALID)\n    " + c.opened + "\n";
        const std::vector<Compile> compiles = ParseDeps(record);
        const std::vector<std::string> crossings = Crossings(floors, compiles, build, source);
        EXPECT_EQ(!crossings.empty(), c.crosses) << c.object << " opened " << c.opened << Listed(crossings);
        if (!crossings.empty()) {
            EXPECT_NE(crossings[0].find(c.object), std::string::npos) << crossings[0];
        }
    }
}

} // namespace
