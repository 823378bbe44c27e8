// Seams of the installer for its tests. varkel_install sets none of them and reads no test setting from its
// environment; a test build of the installer (tests/tools/install_with_seams) sets them from its own.
#pragma once

#include <functional>
#include <string>

#include "install_record.h"

struct InstallSeams {
    // Called with the path of each file of a folder just before the installer writes it, after every check
    // of what stands there: a test makes the name a link, or holds the install there.
    std::function<void(const std::string& path)> BeforeWrite;
    // Digests, by file name, that count as shipped by an earlier version besides the installer's own table:
    // a test's program update stands for a release that the next one knows.
    std::function<void(FileDigests& digests)> AddEarlierShipped;
};

InstallSeams& TestSeams();
