// Whole-file reading and writing.
#include "base/file_io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Links followed before a chain counts as a loop.
constexpr int MaxLinkHops = 40;

bool InGroup(gid_t group) {
    if (group == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<size_t>(i)] == group) return true;
    return false;
}

// The mode bits that apply to this user. The superuser passes any permission check, so for it a file is
// read-only only when nobody may write it.
bool ModeAllowsWrite(const struct stat& status) {
    const uid_t user = ::geteuid();
    if (user == 0) return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (status.st_uid == user) return (status.st_mode & S_IWUSR) != 0;
    if (InGroup(status.st_gid)) return (status.st_mode & S_IWGRP) != 0;
    return (status.st_mode & S_IWOTH) != 0;
}

std::string TemporaryNameBeside(const fs::path& target) {
    fs::path folder = target.parent_path();
    std::random_device seed;
    std::error_code error;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = target.filename().string() + ".tmp" + std::to_string(seed() % 1000000);
        const fs::path candidate = folder.empty() ? fs::path(name) : folder / name;
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate.string();
    }
    return {};
}

} // namespace

bool DirectFileWriteSteps::WriteNew(const std::string& path, std::string_view bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        done += static_cast<size_t>(written);
    }
    const bool closed = ::close(descriptor) == 0;
    if (done == bytes.size() && closed) return true;
    ::unlink(path.c_str());
    return false;
}

bool DirectFileWriteSteps::Flush(const std::string& path) {
    return FlushToDisk(path);
}

bool DirectFileWriteSteps::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool DirectFileWriteSteps::Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::string WriteTargetOf(const std::string& path) {
    fs::path current(path);
    std::error_code error;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        if (!fs::is_symlink(fs::symlink_status(current, error))) return current.string();
        const fs::path next = fs::read_symlink(current, error);
        if (error) return current.string();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current.string();
}

bool MayReplaceFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return errno == ENOENT;
    return ModeAllowsWrite(status) && ::access(path.c_str(), W_OK) == 0;
}

bool WriteFileAtomic(const std::string& path, std::string_view contents) {
    DirectFileWriteSteps steps;
    return WriteFileAtomic(path, contents, steps);
}

bool WriteFileAtomic(const std::string& path, std::string_view contents, FileWriteSteps& steps) {
    if (path.empty()) return false;
    const fs::path target(WriteTargetOf(path));
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && (!S_ISREG(existing.st_mode) || !MayReplaceFile(target.string()))) return false;

    const std::string temporary = TemporaryNameBeside(target);
    if (temporary.empty()) return false;
    auto fail = [&] {
        steps.Remove(temporary);
        return false;
    };
    // The temporary file of an existing file is made for its owner alone and gets the old file's mode once
    // written: the new contents of a file that others may not read never stand in one they may open.
    const mode_t mask = exists ? ::umask(077) : 0;
    const bool written = steps.WriteNew(temporary, contents);
    if (exists) ::umask(mask);
    // A failed WriteNew has left nothing of its own; a file under that name now is another writer's.
    if (!written) return false;
    if (exists) {
        // The replacement is the same file to its users: owner and group where the system allows it (the
        // superuser's writes), then the permission bits.
        if (::chown(temporary.c_str(), existing.st_uid, existing.st_gid) != 0) {
            // Not the owner: the file becomes this user's, as any rewrite by another user would.
        }
        if (::chmod(temporary.c_str(), existing.st_mode & 07777) != 0) return fail();
    }
    if (!steps.Flush(temporary)) return fail();
    if (!steps.Rename(temporary, target.string())) return fail();
    // The new name on the disk too. The contents are in place either way, so a folder that cannot be
    // flushed does not make the write a failure.
    const fs::path folder = target.parent_path();
    steps.Flush(folder.empty() ? std::string(".") : folder.string());
    return true;
}

bool IsWriterTemporaryName(std::string_view name) {
    const size_t mark = name.rfind(".tmp");
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view digits = name.substr(mark + 4);
    if (digits.empty() || digits.size() > 6) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

int RemoveLeftoverTemporaryFiles(const std::string& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return 0;
    int removed = 0;
    // Stepped with an error code: a folder that cannot be read to its end ends the sweep, not the program.
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        std::error_code entryError;
        if (!IsWriterTemporaryName(entry.path().filename().string())) continue;
        if (!fs::is_regular_file(entry.symlink_status(entryError))) continue;
        if (fs::remove(entry.path(), entryError)) ++removed;
    }
    return removed;
}

bool FlushToDisk(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && flushed;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One byte more than the size, so that a file that grew since its size was asked is noticed.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got > size) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        size_t lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
        lines.emplace_back(text.substr(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}
