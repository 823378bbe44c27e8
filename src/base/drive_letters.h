// Drive letters for the mounted volumes of a system without them (no Qt: a pure rule).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The letters handed out, in order; C is never among them.
constexpr std::string_view RemovableDriveLetters = "DEFGHIJKLMBA";

// A mounted volume as the platform reports it.
struct MountedVolume {
    std::string RootPath;
    std::string FileSystemType;
    bool ValidAndReady = true;
};

// Volumes under /media/, /run/media/ or /mnt/, or with an iso9660 or udf file system, that are valid and
// ready, sorted by root path, take D, E, ..., M, B, A in that order (twelve at most).
std::map<char, std::string> AssignDriveLetters(const std::vector<MountedVolume>& volumes);
