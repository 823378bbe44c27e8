// The Python modules under tools/ import one another in one direction only: no module reaches itself
// through its imports, so each family's shared code can be read (and changed) below the generators that use
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The words of a Python line before any comment: names with their dots, split at blanks, commas and
// parentheses.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line.substr(0, line.find('#'))) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// Module name -> the modules of tools/ it imports. A module is known by its file name without ".py"; a file
// of a package folder (one holding __init__.py) by "package.name". A generator puts its own folder and
// tools/ on its search path, so a plain name is looked up in the importing file's folder, then in tools/.
std::map<std::string, std::set<std::string>> ReadImports(const fs::path& tools) {
    struct Module {
        std::string name;
        fs::path folder;
        fs::path file;
    };
    std::vector<Module> modules;
    for (const auto& entry : fs::recursive_directory_iterator(tools)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".py") continue;
        const fs::path folder = entry.path().parent_path();
        std::string name = entry.path().stem().string();
        if (name == "__init__") continue;
        if (fs::exists(folder / "__init__.py")) name = folder.filename().string() + "." + name;
        modules.push_back({name, folder, entry.path()});
    }
    auto resolve = [&](const std::string& name, const fs::path& from) -> std::string {
        for (const fs::path& folder : {from, tools}) {
            for (const Module& m : modules) {
                const bool packaged = m.name.find('.') != std::string::npos;
                if (m.name == name && (packaged || m.folder == folder)) return m.name;
            }
        }
        return "";
    };
    std::map<std::string, std::set<std::string>> imports;
    for (const Module& m : modules) {
        std::ifstream in(m.file);
        std::string line;
        std::set<std::string>& found = imports[m.name];
        while (std::getline(in, line)) {
            // "import a" and "from a import b, c" (b, c may be modules of package a), at any indentation.
            const std::vector<std::string> words = Words(line);
            std::vector<std::string> names;
            if (words.size() >= 2 && words[0] == "import") {
                names.push_back(words[1]);
            } else if (words.size() >= 3 && words[0] == "from" && words[2] == "import") {
                names.push_back(words[1]);
                for (size_t i = 3; i < words.size(); ++i)
                    names.push_back(words[1] + "." + words[i]);
            }
            for (const std::string& name : names) {
                const std::string target = resolve(name, m.folder);
                if (!target.empty() && target != m.name) found.insert(target);
            }
        }
    }
    return imports;
}

TEST(ToolsPythonImports, FormNoCircle) {
    const auto imports = ReadImports(fs::path(VARKEL_SOURCE_DIR) / "tools");
    ASSERT_GT(imports.size(), 10u);
    // Imports the test must see, so that it is known to read them at all: plain, from, and spread over lines.
    ASSERT_TRUE(imports.count("charts_climb") && imports.count("climb_model") &&
                imports.count("gradient_charts"));
    EXPECT_TRUE(imports.at("charts_climb").count("climb_model"));
    EXPECT_TRUE(imports.at("climb_model").count("gradient_charts"));
    EXPECT_TRUE(imports.at("gradient_charts").count("gradient_lines"));

    std::map<std::string, int> state; // 1 on the current path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        state[name] = 1;
        path.push_back(name);
        if (auto it = imports.find(name); it != imports.end()) {
            for (const std::string& next : it->second) {
                if (state[next] == 1) {
                    std::string circle;
                    for (auto p = std::find(path.begin(), path.end(), next); p != path.end(); ++p)
                        circle += *p + " -> ";
                    ADD_FAILURE() << "import circle: " << circle << next;
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        }
        path.pop_back();
        state[name] = 2;
    };
    for (const auto& [name, targets] : imports)
        if (state[name] == 0) visit(name);
}

} // namespace
