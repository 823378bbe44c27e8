// The table of floors (src/floors.txt) as the build reads it: each floor's files, kind and what it may
// include, the floor a file of src/ lies on, and the floors a floor reaches.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace floor_table {

struct Floor {
    std::string name;
    std::string kind;               // "core", "qt" or "program"
    std::vector<std::string> files; // folders ("charts/") and patterns of names ("output/*_form.*")
    std::vector<std::string> may;   // floors below and single headers ("landing/vref.h")
    std::set<std::string> system;   // system libraries, for this floor alone ("curl" of "<curl>")
};

// A system library: the names of the folders its headers lie in ("qt6", "Qt*", "curl").
struct Library {
    std::string name;
    std::vector<std::string> folders;
};

// The whole table: the floors from the ground up, the system libraries, and the bodies (headers included
// several times by design, never compiled on their own).
struct Table {
    std::vector<Floor> floors;
    std::vector<Library> libraries;
    std::set<std::string> bodies;
};

inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The lines of src/floors.txt: "name kind files... : may include...", "library name folders...", "body
// file"; "#" starts a note.
inline Table ParseTable(std::istream& in) {
    Table table;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        auto colon = line.find(':');
        std::vector<std::string> left = Words(line.substr(0, colon));
        if (left.empty()) continue;
        if (colon == std::string::npos && left[0] == "library" && left.size() > 1) {
            table.libraries.push_back({left[1], {left.begin() + 2, left.end()}});
            continue;
        }
        if (colon == std::string::npos && left[0] == "body" && left.size() == 2) {
            table.bodies.insert(left[1]);
            continue;
        }
        Floor floor;
        floor.name = left[0];
        floor.kind = left.size() > 1 ? left[1] : "";
        floor.files.assign(left.begin() + std::min<size_t>(2, left.size()), left.end());
        if (colon != std::string::npos)
            for (const std::string& entry : Words(line.substr(colon + 1))) {
                if (entry.size() > 2 && entry.front() == '<' && entry.back() == '>')
                    floor.system.insert(entry.substr(1, entry.size() - 2));
                else
                    floor.may.push_back(entry);
            }
        table.floors.push_back(floor);
    }
    return table;
}

inline Table ReadTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    return ParseTable(in);
}

inline std::vector<Floor> ReadFloors(const std::filesystem::path& file) {
    return ReadTable(file).floors;
}

// A "*" of a pattern of names matches any characters but "/".
inline bool GlobMatches(const std::string& pattern, const std::string& text) {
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
inline int MatchScore(const std::string& pattern, const std::string& file) {
    if (!pattern.empty() && pattern.back() == '/')
        return file.compare(0, pattern.size(), pattern) == 0 ? static_cast<int>(pattern.size()) : -1;
    return GlobMatches(pattern, file) ? 100000 : -1;
}

// The floor of a file relative to src/; nullptr when no floor names it.
inline const Floor* FloorOf(const std::vector<Floor>& floors, const std::string& file) {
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

inline const Floor* Named(const std::vector<Floor>& floors, const std::string& name) {
    for (const Floor& floor : floors)
        if (floor.name == name) return &floor;
    return nullptr;
}

// What a floor's compile may open: the floor itself, the floors its row names and, through them, every
// floor those may include (the libraries link the same way); a single header named on the way only as
// itself.
struct Reach {
    std::set<std::string> floors;
    std::set<std::string> headers;
};

inline Reach ReachOf(const std::vector<Floor>& floors, const std::string& name) {
    Reach reach;
    std::vector<std::string> open{name};
    while (!open.empty()) {
        const std::string next = open.back();
        open.pop_back();
        if (!reach.floors.insert(next).second) continue;
        const Floor* floor = Named(floors, next);
        if (!floor) continue;
        for (const std::string& entry : floor->may) {
            if (entry.find('/') == std::string::npos)
                open.push_back(entry);
            else
                reach.headers.insert(entry);
        }
    }
    return reach;
}

} // namespace floor_table
