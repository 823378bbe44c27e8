// Drive letters for the mounted volumes.
#include "base/drive_letters.h"

#include <algorithm>

namespace {
// substr clamps to the text's length, so a text shorter than the prefix simply compares unequal.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return std::string_view(text).substr(0, prefix.size()) == prefix;
}
} // namespace

std::map<char, std::string> AssignDriveLetters(const std::vector<MountedVolume>& volumes) {
    std::vector<std::string> roots;
    for (const MountedVolume& volume : volumes) {
        if (!volume.ValidAndReady) continue;
        const std::string& root = volume.RootPath;
        const bool removablePlace =
            StartsWith(root, "/media/") || StartsWith(root, "/run/media/") || StartsWith(root, "/mnt/");
        const bool opticalDisc = volume.FileSystemType == "iso9660" || volume.FileSystemType == "udf";
        if (removablePlace || opticalDisc) roots.push_back(root);
    }
    // Sorting first lets unique drop repeated roots, so a root reported twice takes one letter,
    // and the letters depend only on which roots there are.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    std::map<char, std::string> letters;
    // Stops at whichever runs out first: the eleventh root (index 10) takes B, and a thirteenth
    // gets no letter.
    for (size_t i = 0; i < roots.size() && i < RemovableDriveLetters.size(); ++i)
        letters[RemovableDriveLetters[i]] = roots[i];
    return letters;
}
