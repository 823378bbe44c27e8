// The floor guard's checks as functions of what the build recorded: the headers each floor's compile opened
// (Ninja's log of the compiler's dependency lists, or the .o.d files the compiler leaves beside the objects
// under another generator) and the symbols of the floors' libraries (nm), each against src/floors.txt.
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tools/floor_table.h"

namespace floor_guard {

namespace fs = std::filesystem;
using floor_table::Floor;
using floor_table::Table;

// One object of a floor as the build compiled it, with every file its compile opened.
struct Compile {
    std::string floor;  // the floor whose library (or the program, or its headers' check) the object is of
    std::string object; // as the build names it, relative to the build folder
    std::vector<std::string> opened;
};

// "CMakeFiles/varkel_floor_NAME.dir/..." is an object of the floor NAME,
// "CMakeFiles/varkel_headers_NAME.dir/..." a header of NAME compiled on its own, "CMakeFiles/varkel.dir/..."
// one of the program; an object of anything else (the tests, tools, benchmarks) names no floor.
inline std::string FloorOfObject(const std::string& object) {
    static const std::regex floorObject(R"((^|/)CMakeFiles/varkel_(floor|headers)_([A-Za-z0-9_]+)\.dir/)");
    static const std::regex programObject(R"((^|/)CMakeFiles/varkel\.dir/)");
    std::smatch match;
    if (std::regex_search(object, match, floorObject)) return match[3];
    if (std::regex_search(object, programObject)) return "program";
    return "";
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The floors' compiles in the output of "ninja -t deps": an object's line, then its files indented.
inline std::vector<Compile> ParseNinjaDeps(const std::string& text) {
    std::vector<Compile> compiles;
    bool inFloor = false;
    for (const std::string& line : Lines(text)) {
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

// The files of a compiler's dependency file ("object: file file \ <LF> file ..."): the first rule's
// prerequisites, a blank inside a name escaped by a backslash.
inline std::vector<std::string> ParseDepfile(const std::string& text) {
    std::vector<std::string> files;
    size_t i = 0;
    // The target ends at the first colon followed by a blank or the end (a drive's colon is not one here).
    for (; i < text.size(); ++i)
        if (text[i] == ':' && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\\' ||
                               text[i + 1] == '\n' || text[i + 1] == '\r'))
            break;
    std::string name;
    for (++i; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
            continue; // a line continued
        } else if (c == '\\' && i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '#')) {
            name += text[++i];
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!name.empty()) files.push_back(name);
            name.clear();
            // A line that does not end in a backslash ends the rule.
            if (c == '\n') {
                const size_t before = i >= 2 && text[i - 1] == '\r' ? i - 2 : i - 1;
                if (text[before] != '\\') break;
            }
        } else if (c == '$' && i + 1 < text.size() && text[i + 1] == '$') {
            name += text[++i];
        } else {
            name += c;
        }
    }
    if (!name.empty()) files.push_back(name);
    return files;
}

// The floors' compiles from the dependency files under the build folder's CMakeFiles (any generator that
// has the compiler write them and keeps them: Unix Makefiles does).
inline std::vector<Compile> ReadDepfiles(const fs::path& buildDir) {
    std::vector<Compile> compiles;
    std::error_code error;
    const fs::path root = buildDir / "CMakeFiles";
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".o.d") != 0) continue;
        std::string object = path.lexically_relative(buildDir).generic_string();
        object.resize(object.size() - 2);
        const std::string floor = FloorOfObject(object);
        if (floor.empty()) continue;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) continue;
        std::string text;
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        std::fclose(file);
        compiles.push_back({floor, object, ParseDepfile(text)});
    }
    return compiles;
}

// The file of src/ an object was compiled from ("x.cpp" for ".../src/x.cpp.o"), or the header a header
// check compiled on its own ("ui/x.h" for ".../floor_headers/ui/x.h.cpp.o"); empty for neither.
inline std::string SourceOfObject(const std::string& object, bool* headerCheck = nullptr) {
    for (const char* marker : {".dir/src/", ".dir/floor_headers/"}) {
        const size_t at = object.find(marker);
        if (at == std::string::npos) continue;
        std::string source = object.substr(at + std::string(marker).size());
        source = source.substr(0, source.rfind('.')); // "x.cpp.o" is the object of "x.cpp"
        const bool header = std::string(marker) == ".dir/floor_headers/";
        if (header) source = source.substr(0, source.rfind('.')); // "x.h.cpp" checks "x.h"
        if (headerCheck) *headerCheck = header;
        return source;
    }
    return "";
}

// The records of this build only: the log keeps the record of an object whose source has gone or moved to
// another floor since.
inline void DropStaleRecords(const Table& table, const fs::path& sourceRoot, std::vector<Compile>& compiles) {
    std::erase_if(compiles, [&](const Compile& compile) {
        const std::string source = SourceOfObject(compile.object);
        if (source.empty()) return false;
        if (!fs::exists(sourceRoot / source)) return true;
        const Floor* owner = floor_table::FloorOf(table.floors, source);
        return !owner || owner->name != compile.floor;
    });
}

// The system library a header outside the project belongs to: the first library one of whose folder
// names is a folder on its path; empty for the C and C++ runtime.
inline std::string LibraryOf(const Table& table, const fs::path& path) {
    for (const floor_table::Library& library : table.libraries)
        for (auto part = path.begin(); part != path.end(); ++part) {
            if (std::next(part) == path.end()) break;
            for (const std::string& folder : library.folders)
                if (floor_table::GlobMatches(folder, part->string())) return library.name;
        }
    return "";
}

// What breaks the table among the files the compiles opened, each as "object (floor F) opened file
// (floor G)". A file named relative to the build folder is taken from there; "a/../b" is "b".
inline std::vector<std::string> Crossings(const Table& table, const std::vector<Compile>& compiles,
                                          const fs::path& buildDir, const fs::path& sourceDir) {
    const fs::path src = (sourceDir / "src").lexically_normal();
    std::map<std::string, floor_table::Reach> reaches;
    std::set<std::string> crossings;
    for (const Compile& compile : compiles) {
        const Floor* from = floor_table::Named(table.floors, compile.floor);
        if (!from) {
            crossings.insert(compile.object + " belongs to " + compile.floor + ", no floor of the table");
            continue;
        }
        if (!reaches.count(from->name)) reaches[from->name] = floor_table::ReachOf(table.floors, from->name);
        const floor_table::Reach& reach = reaches[from->name];
        std::set<std::string> refused; // the system libraries this compile opened out of its row
        for (const std::string& name : compile.opened) {
            fs::path path(name);
            if (path.is_relative()) path = buildDir / path;
            path = path.lexically_normal();
            const fs::path rel = path.lexically_relative(src);
            if (rel.empty() || *rel.begin() == "..") {
                bool project = false;
                // The tests and benchmarks stand above every floor.
                for (const char* above : {"tests", "benchmarks"}) {
                    const fs::path outside = path.lexically_relative(sourceDir / above);
                    if (!outside.empty() && *outside.begin() != "..") {
                        crossings.insert(compile.object + " (floor " + from->name + ") opened " +
                                         path.string());
                        project = true;
                    }
                }
                const fs::path inBuild = path.lexically_relative(buildDir);
                if (project || (!inBuild.empty() && *inBuild.begin() != "..")) continue;
                const std::string library = LibraryOf(table, path);
                // A library's first header is the one the floor's file named; the rest it opens itself.
                if (!library.empty() && !from->system.count(library) && refused.insert(library).second)
                    crossings.insert(compile.object + " (floor " + from->name + ") opened " + path.string() +
                                     " of the system library <" + library +
                                     ">, which the floor does not name");
                continue;
            }
            const std::string file = rel.generic_string();
            const Floor* to = floor_table::FloorOf(table.floors, file);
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

// What the record lacks to be whole: a source of src/ with no compile, a header (but a body) that was not
// compiled on its own on its floor. Files relative to src/.
inline std::vector<std::string> Gaps(const Table& table, const std::vector<Compile>& compiles,
                                     const std::vector<std::string>& files) {
    std::set<std::string> compiled;
    std::set<std::string> checked; // "floor header"
    for (const Compile& compile : compiles) {
        bool header = false;
        const std::string source = SourceOfObject(compile.object, &header);
        if (source.empty()) continue;
        (header ? checked : compiled).insert(header ? compile.floor + " " + source : source);
    }
    std::vector<std::string> gaps;
    for (const std::string& file : files) {
        const std::string extension = fs::path(file).extension().string();
        const Floor* owner = floor_table::FloorOf(table.floors, file);
        if (extension == ".cpp" && !compiled.count(file))
            gaps.push_back("src/" + file + " has no record of its compile");
        if ((extension == ".h" || extension == ".hpp") && !table.bodies.count(file) && owner &&
            owner->kind != "program" && !checked.count(owner->name + " " + file))
            gaps.push_back("src/" + file + " has no record of its compile on its own on floor " +
                           owner->name);
    }
    return gaps;
}

// The symbols of the objects of a library as "nm -g -C" lists them ("member.o:", then "ADDRESS T name",
// "U name"): the functions and data each defines for good (weak definitions, as of inline functions, belong
// to every user) and those it needs.
struct ObjectSymbols {
    std::string object;
    std::set<std::string> defined;
    std::set<std::string> needed;
};

inline std::vector<ObjectSymbols> ParseNm(const std::string& text) {
    std::vector<ObjectSymbols> objects;
    for (const std::string& line : Lines(text)) {
        if (line.empty()) continue;
        const size_t type = line.find_first_not_of(" 0123456789abcdef");
        if (type == std::string::npos || type == 0 || type + 2 >= line.size() || line[type + 1] != ' ') {
            if (line.back() == ':' && line.find(' ') == std::string::npos)
                objects.push_back({line.substr(0, line.size() - 1), {}, {}});
            continue;
        }
        if (objects.empty()) objects.push_back({"", {}, {}});
        const std::string name = line.substr(type + 2);
        if (line[type] == 'U')
            objects.back().needed.insert(name);
        else if (std::string("TDBR").find(line[type]) != std::string::npos)
            objects.back().defined.insert(name);
    }
    return objects;
}

// The calls out of reach: an object of a floor that needs a symbol that only a floor out of its reach
// defines. A single header a floor may include opens only the symbols of its own source (the object of the
// same name beside it: "vref.cpp.o" for "landing/vref.h"), never its whole floor. Libraries by floor.
inline std::vector<std::string>
SymbolCrossings(const Table& table, const std::map<std::string, std::vector<ObjectSymbols>>& libraries) {
    struct Definition {
        std::string floor;
        std::string object;
    };
    std::map<std::string, Definition> definedBy;
    for (const auto& [floor, objects] : libraries)
        for (const ObjectSymbols& object : objects)
            for (const std::string& name : object.defined)
                definedBy.emplace(name, Definition{floor, object.object});
    std::vector<std::string> crossings;
    for (const auto& [floor, objects] : libraries) {
        const floor_table::Reach reach = floor_table::ReachOf(table.floors, floor);
        std::set<std::string> headerObjects; // "floor object" of each single header's own source
        for (const std::string& header : reach.headers)
            if (const Floor* owner = floor_table::FloorOf(table.floors, header))
                headerObjects.insert(owner->name + " " + fs::path(header).stem().string() + ".cpp.o");
        for (const ObjectSymbols& object : objects)
            for (const std::string& name : object.needed) {
                const auto found = definedBy.find(name);
                if (found == definedBy.end() || reach.floors.count(found->second.floor) ||
                    headerObjects.count(found->second.floor + " " + found->second.object))
                    continue;
                crossings.push_back("libvarkel_floor_" + floor + ".a(" + object.object + ") (floor " + floor +
                                    ") calls " + name + " of floor " + found->second.floor + " (" +
                                    found->second.object + ")");
            }
    }
    return crossings;
}

// What a command prints; empty when it failed.
inline std::string Output(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string text;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    return ::pclose(pipe) == 0 ? text : "";
}

// The floors' compiles of a build folder: Ninja's log of the dependency lists (Ninja reads the compiler's
// files into it and removes them), else the compiler's files themselves. With neither, *failure says why
// and how to run the guard, and the guard fails: it never passes for want of a record.
inline std::vector<Compile> ReadRecord(const fs::path& buildDir, const std::string& generator,
                                       const std::string& ninja, std::string* failure) {
    std::vector<Compile> compiles;
    if (generator.find("Ninja") != std::string::npos && !ninja.empty())
        compiles =
            ParseNinjaDeps(Output("\"" + ninja + "\" -C \"" + buildDir.string() + "\" -t deps 2>/dev/null"));
    if (compiles.empty()) compiles = ReadDepfiles(buildDir);
    if (compiles.empty() && failure)
        *failure = "no record of the floors' compiles in " + buildDir.string() + " (generator " + generator +
                   "): build everything first (cmake --build), with a generator that keeps the compiler's "
                   "dependency lists: Ninja (its log) or Unix Makefiles (the .o.d files beside the objects)";
    return compiles;
}

} // namespace floor_guard
