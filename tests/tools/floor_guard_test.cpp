// The floors of src/ stay as drawn: every header that the compiler opened for a floor's objects (and for
// each header of a floor compiled on its own, on that floor), as the build recorded it from the compiler's
// own dependency lists, lies on a floor that floor reaches by src/floors.txt, and every system header on a
// library the floor's own line names. The compiler's record holds whatever form an include takes (angle
// brackets, a path through "..", a macro), so a crossing fails here with the file compiled and the header
// it opened; a build with no record fails and says how to make one. Besides, no floor's library calls a
// function that only a floor out of its reach defines (a call declared by hand, without the header).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/floor_guard.h"
#include "tools/floor_table.h"

namespace fs = std::filesystem;
using namespace floor_table;
using namespace floor_guard;

namespace {

const fs::path SourceDir = fs::path(VARKEL_SOURCE_DIR);
const fs::path SourceRoot = SourceDir / "src";

std::string Listed(const std::vector<std::string>& lines) {
    std::string list;
    for (const std::string& line : lines)
        list += "\n  " + line;
    return list;
}

// Every file of src/, relative to it.
std::vector<std::string> SourceFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), SourceRoot).generic_string());
    return files;
}

TEST(FloorGuard, EveryHeaderAFloorsCompileOpenedLiesWithinItsReach) {
    const Table table = ReadTable(SourceRoot / "floors.txt");
    ASSERT_GT(table.floors.size(), 10u) << "the table of floors was not found under " << SourceRoot;
    const fs::path buildDir(VARKEL_BUILD_DIR);
    std::string failure;
    std::vector<Compile> compiles = ReadRecord(buildDir, VARKEL_GENERATOR, VARKEL_NINJA, &failure);
    ASSERT_FALSE(compiles.empty()) << failure;
    DropStaleRecords(table, SourceRoot, compiles);

    // Every source of src/ was compiled, and every header compiled on its own, so the record is whole.
    const std::vector<std::string> gaps = Gaps(table, compiles, SourceFiles());
    EXPECT_TRUE(gaps.empty()) << "the record of " << buildDir << " is not whole: build everything first"
                              << Listed(gaps);

    const std::vector<std::string> crossings = Crossings(table, compiles, buildDir, SourceDir);
    EXPECT_TRUE(crossings.empty()) << "headers opened across the floors of src/floors.txt:"
                                   << Listed(crossings);
}

// No floor's library needs a symbol that only a floor out of its reach defines: a call upward declared by
// hand links into the program, which holds every floor, so only this finds it.
TEST(FloorGuard, NoFloorCallsAFunctionOfAFloorOutOfItsReach) {
    const Table table = ReadTable(SourceRoot / "floors.txt");
    const fs::path buildDir(VARKEL_BUILD_DIR);
    std::map<std::string, std::vector<ObjectSymbols>> libraries; // by floor
    for (const Floor& floor : table.floors) {
        const fs::path library = buildDir / ("libvarkel_floor_" + floor.name + ".a");
        if (!fs::exists(library)) continue;
        libraries[floor.name] = ParseNm(Output("nm -g -C \"" + library.string() + "\" 2>/dev/null"));
        EXPECT_FALSE(libraries[floor.name].empty()) << library << " defines nothing (nm)";
    }
    ASSERT_GT(libraries.size(), 10u) << "the floors' libraries were not found in " << buildDir
                                     << ": build first";
    const std::vector<std::string> crossings = SymbolCrossings(table, libraries);
    EXPECT_TRUE(crossings.empty()) << "calls across the floors of src/floors.txt:" << Listed(crossings);
}

TEST(FloorGuard, ReadsTheSymbolsNmLists) {
    const std::vector<ObjectSymbols> objects = ParseNm("\nnumbers.cpp.o:\n"
                                                       "0000000000000000 T FormatNumber(double, int)\n"
                                                       "0000000000000010 W std::vector<int>::size() const\n"
                                                       "                 U ui::RequestShowMainHelp()\n"
                                                       "\nshared_state.cpp.o:\n"
                                                       "0000000000000008 B AirportDbState\n");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].object, "numbers.cpp.o");
    EXPECT_EQ(objects[0].defined, (std::set<std::string>{"FormatNumber(double, int)"}));
    EXPECT_EQ(objects[0].needed, (std::set<std::string>{"ui::RequestShowMainHelp()"}));
    EXPECT_EQ(objects[1].object, "shared_state.cpp.o");
    EXPECT_EQ(objects[1].defined, (std::set<std::string>{"AirportDbState"}));
}

TEST(FloorGuard, ReadsTheCompilersDependencyFiles) {
    EXPECT_EQ(ParseDepfile("CMakeFiles/varkel_floor_base.dir/src/base/numbers.cpp.o: \\\n"
                           " /work/v/src/base/numbers.cpp /usr/include/stdc-predef.h \\\n"
                           " /work/v/src/base/a\\ b.h \\\r\n /usr/include/c++/12/string\n"
                           "/work/v/src/base/numbers.h:\n"),
              (std::vector<std::string>{"/work/v/src/base/numbers.cpp", "/usr/include/stdc-predef.h",
                                        "/work/v/src/base/a b.h", "/usr/include/c++/12/string"}));
}

// The table itself: known kinds, every floor reached from the ground up (a floor includes only floors
// below it, so the libraries never link in a circle), every single header there, every source on a floor.
TEST(FloorGuard, TableOfFloorsHoldsTogether) {
    const Table table = ReadTable(SourceRoot / "floors.txt");
    const std::vector<Floor>& floors = table.floors;
    ASSERT_FALSE(floors.empty());
    std::set<std::string> libraries;
    for (const Library& library : table.libraries) {
        EXPECT_FALSE(library.folders.empty()) << library.name;
        EXPECT_TRUE(libraries.insert(library.name).second) << library.name << " is named twice";
    }
    for (const std::string& body : table.bodies)
        EXPECT_TRUE(fs::exists(SourceRoot / body)) << "body " << body;
    std::set<std::string> below;
    for (const Floor& floor : floors) {
        EXPECT_TRUE(floor.kind == "core" || floor.kind == "qt" || floor.kind == "program") << floor.name;
        EXPECT_FALSE(floor.files.empty()) << floor.name;
        // Qt goes with the kind: a core floor never names it, every other floor does.
        EXPECT_EQ(floor.system.count("qt") == 1, floor.kind != "core") << floor.name;
        for (const std::string& library : floor.system)
            EXPECT_TRUE(libraries.count(library)) << floor.name << " may include <" << library << ">";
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
        if (extension != ".h" && extension != ".hpp" && extension != ".cpp") continue;
        std::string file = fs::relative(entry.path(), SourceRoot).generic_string();
        EXPECT_NE(FloorOf(floors, file), nullptr) << file << " lies on no floor";
    }
}

// The checker finds what it must in a record as Ninja prints it: each of these opened files breaks the
// table, each of the others keeps it.
TEST(FloorGuard, CatchesEveryKindOfCrossing) {
    const Table table = ReadTable(SourceRoot / "floors.txt");
    const fs::path source = "/work/varkel";
    const fs::path build = source / "build";
    struct Case {
        const char* object;
        const char* opened;
        bool crosses;
    };
    const Case cases[] = {
        {"CMakeFiles/varkel_floor_base.dir/src/base/numbers.cpp.o", "../src/ui/page_request_table.h", true},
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
         "../src/ui/page_request_table.h", false},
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
        {"CMakeFiles/varkel_floor_ui.dir/src/ui/x.cpp.o", "/usr/include/x86_64-linux-gnu/curl/curl.h", false},
        {"CMakeFiles/varkel_floor_ui.dir/src/ui/x.cpp.o", "/usr/include/cups/cups.h", false},
        {"CMakeFiles/varkel_floor_output_windows.dir/src/output/x_form.cpp.o", "/usr/include/cups/cups.h",
         true},
        {"CMakeFiles/varkel_floor_airportdb_windows.dir/src/airportdb/x_form.cpp.o",
         "/usr/include/x86_64-linux-gnu/curl/curl.h", true},
        {"CMakeFiles/varkel_headers_ui.dir/floor_headers/ui/x.h.cpp.o", "../src/output/worksheets.h", true},
        {"CMakeFiles/varkel_headers_ui.dir/floor_headers/ui/x.h.cpp.o", "floor_headers/ui/x.h.cpp", false},
        {"CMakeFiles/varkel_floor_ui.dir/src/ui/x.cpp.o", "CMakeFiles/varkel_floor_ui.dir/cmake_pch.hxx",
         false},
        {"tests/CMakeFiles/test_base.dir/base/x_test.cpp.o", "../src/shell/startup.h", false},
    };
    for (const Case& c : cases) {
        const std::string record =
            std::string(c.object) + ": #deps 1, deps mtime 1 (VALID)\n    " + c.opened + "\n";
        const std::vector<Compile> compiles = ParseNinjaDeps(record);
        const std::vector<std::string> crossings = Crossings(table, compiles, build, source);
        EXPECT_EQ(!crossings.empty(), c.crosses) << c.object << " opened " << c.opened << Listed(crossings);
        if (!crossings.empty()) {
            EXPECT_NE(crossings[0].find(c.object), std::string::npos) << crossings[0];
        }
    }
}

// The holes that probing a clone found, each fed to the guard as the build records it (a probe added to
// src/, then built): each fails, and names the file.
TEST(FloorGuard, TheProbesFailAndNameTheFile) {
    const Table table = ReadTable(SourceRoot / "floors.txt");
    const fs::path source = "/work/varkel";
    const fs::path build = source / "build";
    const auto crossings = [&](const std::vector<Compile>& record) {
        return Crossings(table, record, build, source);
    };
    const auto depfile = [](const std::string& object, const std::string& text) {
        return Compile{FloorOfObject(object), object, ParseDepfile(text)};
    };
    const fs::path empty = fs::temp_directory_path() / ("floor_guard_probe_" + std::to_string(::getpid()));
    fs::create_directories(empty / "CMakeFiles");
    std::string noRecord;
    const bool recorded = !ReadRecord(empty, "Unix Makefiles", "", &noRecord).empty();
    fs::remove_all(empty);

    struct Probe {
        const char* what;
        std::vector<std::string> failures;
        const char* named;
    };
    const Probe probes[] = {
        {"ui/busy_pointer.h includes airportdb/airport_db.h (ui may include base and richtext)",
         crossings({{"ui",
                     "CMakeFiles/varkel_headers_ui.dir/floor_headers/ui/busy_pointer.h.cpp.o",
                     {"floor_headers/ui/busy_pointer.h.cpp", "../src/ui/busy_pointer.h",
                      "../src/airportdb/airport_db.h"}},
                    {"airportdb_windows",
                     "CMakeFiles/varkel_floor_airportdb_windows.dir/src/airportdb/x_form.cpp.o",
                     {"../src/ui/busy_pointer.h", "../src/airportdb/airport_db.h"}}}),
         "ui/busy_pointer.h.cpp.o"},
        {"a new charts/x.h includes takeoff/takeoff_driver.h, opened only from a pages file",
         crossings(
             {{"pages_windows",
               "CMakeFiles/varkel_floor_pages_windows.dir/src/pages/page_helpers.cpp.o",
               {"../src/charts/x.h", "../src/takeoff/takeoff_driver.h"}},
              {"charts",
               "CMakeFiles/varkel_headers_charts.dir/floor_headers/charts/x.h.cpp.o",
               {"floor_headers/charts/x.h.cpp", "../src/charts/x.h", "../src/takeoff/takeoff_driver.h"}}}),
         "charts/x.h.cpp.o"},
        {"the same, recorded by Unix Makefiles (the compiler's .o.d file)",
         crossings(
             {depfile("CMakeFiles/varkel_headers_charts.dir/floor_headers/charts/x.h.cpp.o",
                      "CMakeFiles/varkel_headers_charts.dir/floor_headers/charts/x.h.cpp.o: \\\n"
                      " /work/varkel/build/floor_headers/charts/x.h.cpp /work/varkel/src/charts/x.h \\\n"
                      " /work/varkel/src/takeoff/takeoff_driver.h\n")}),
         "src/takeoff/takeoff_driver.h"},
        {"#include <curl/curl.h> in base",
         crossings({{"base",
                     "CMakeFiles/varkel_floor_base.dir/src/base/numbers.cpp.o",
                     {"../src/base/numbers.cpp", "/usr/include/x86_64-linux-gnu/curl/curl.h"}}}),
         "curl/curl.h"},
        {"a header compiled on its own on no floor (the record is not whole)",
         Gaps(table, {{"ui", "CMakeFiles/varkel_floor_ui.dir/src/ui/busy_pointer.cpp.o", {}}},
              {"ui/busy_pointer.h", "ui/busy_pointer.cpp"}),
         "src/ui/busy_pointer.h"},
        {"a build without Ninja's log and without .o.d files",
         recorded ? std::vector<std::string>{} : std::vector<std::string>{noRecord}, "Unix Makefiles"},
        {"void CalcLanding(); ... CalcLanding(); in a takeoff file (takeoff may include landing/vref.h only)",
         SymbolCrossings(table, {{"takeoff", {{"takeoff_driver.cpp.o", {}, {"CalcLanding()", "VrefCalc()"}}}},
                                 {"landing",
                                  {{"landing_driver.cpp.o", {"CalcLanding()"}, {}},
                                   {"vref.cpp.o", {"VrefCalc()"}, {}}}}}),
         "takeoff_driver.cpp.o"},
    };
    for (const Probe& probe : probes) {
        ASSERT_EQ(probe.failures.size(), 1u) << probe.what << Listed(probe.failures);
        EXPECT_NE(probe.failures[0].find(probe.named), std::string::npos)
            << probe.what << ": " << probe.failures[0];
    }
    // What the probes leave standing is allowed: the pages file's own include, the single header's calls.
    EXPECT_TRUE(crossings({{"pages_windows",
                            "CMakeFiles/varkel_floor_pages_windows.dir/src/pages/x.cpp.o",
                            {"../src/charts/x.h", "../src/takeoff/takeoff_driver.h"}}})
                    .empty());
    EXPECT_EQ(probes[6].failures[0].find("VrefCalc"), std::string::npos);
}

} // namespace
