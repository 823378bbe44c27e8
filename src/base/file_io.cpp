// Whole-file reading and writing.
#include "base/file_io.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <locale.h>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

// Names tried for a temporary file before a write gives up: each taken name is another writer's.
constexpr int TemporaryNameTries = 8;

std::function<unsigned()>& TemporaryDigitsSource() {
    static std::function<unsigned()> source;
    return source;
}

unsigned NextTemporaryDigits() {
    if (TemporaryDigitsSource()) return TemporaryDigitsSource()() % 1000000;
    static std::random_device seed;
    return seed() % 1000000;
}

std::string TemporaryNameBeside(const fs::path& target) {
    const std::string name = target.filename().string() + ".tmp" + std::to_string(NextTemporaryDigits());
    const fs::path folder = target.parent_path();
    return (folder.empty() ? fs::path(name) : folder / name).string();
}

// The outcome of a failure whose errno may have been cleared on the way: never Ok.
FileOutcome FailureOfErrno(int error) {
    const FileOutcome outcome = OutcomeOfErrno(error);
    return outcome == FileOutcome::Ok ? FileOutcome::IoError : outcome;
}

} // namespace

FileOutcome OutcomeOfErrno(int error) {
    switch (error) {
    case 0:
        return FileOutcome::Ok;
    case ENOENT:
    case ENOTDIR:
        return FileOutcome::NotFound;
    case EEXIST:
        return FileOutcome::Exists;
    case EIO:
        return FileOutcome::IoError;
    case EACCES:
    case EPERM:
        return FileOutcome::AccessError;
    case EROFS:
        return FileOutcome::ReadOnlyFileSystem;
    case ENOSPC:
    case EDQUOT:
        return FileOutcome::DiskFull;
    default:
        return FileOutcome::Other;
    }
}

FileOutcome DirectFileOperations::ReadFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    std::error_code error;
    if (fs::is_directory(path, error)) return FileOutcome::Other;
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return OutcomeOfErrno(errno);
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    const int readError = errno;
    std::fclose(file);
    if (failed) return FailureOfErrno(readError);
    return FileOutcome::Ok;
}

FileOutcome DirectFileOperations::WriteNewFile(const std::string& path, std::string_view bytes) {
    // Created here or not at all: a name that exists (a file, a link, anything) is someone else's.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) return FailureOfErrno(errno);
    size_t done = 0;
    int writeError = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            writeError = written < 0 ? errno : EIO;
            break;
        }
        done += static_cast<size_t>(written);
    }
    const bool closed = ::close(descriptor) == 0;
    if (!closed && writeError == 0) writeError = errno;
    if (done == bytes.size() && closed) return FileOutcome::Ok;
    ::unlink(path.c_str());
    return FailureOfErrno(writeError);
}

FileOutcome DirectFileOperations::RenameFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? FileOutcome::Ok : FailureOfErrno(errno);
}

FileOutcome DirectFileOperations::DeleteFile(const std::string& path) {
    std::error_code error;
    if (!fs::remove(path, error) && !error) return FileOutcome::NotFound;
    return OutcomeOfErrno(error.value());
}

FileOutcome DirectFileOperations::FlushToDisk(const std::string& path) {
    errno = 0;
    return ::FlushToDisk(path) ? FileOutcome::Ok : FailureOfErrno(errno);
}

bool TakeModeOf(const std::string& temporary, const std::string& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0) return ::chmod(temporary.c_str(), NewFileMode()) == 0;
    // The replacement is the same file to its users: owner and group where the system allows it, then the
    // permission bits.
    if (::chown(temporary.c_str(), existing.st_uid, existing.st_gid) != 0) {
        // Not the owner: the file becomes this user's, as any rewrite by another user would.
    }
    return ::chmod(temporary.c_str(), existing.st_mode & 07777) == 0;
}

void UseTemporaryDigits(std::function<unsigned()> source) {
    TemporaryDigitsSource() = std::move(source);
}

unsigned NewFileMode() {
    // The mask is read from the process's status: asking umask() for it would change it for a moment,
    // under every other thread's feet.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) != 0) continue;
        const size_t first = line.find_first_not_of(" \t", 6);
        unsigned mask = 0;
        if (first == std::string::npos) break;
        const auto [end, error] = std::from_chars(line.data() + first, line.data() + line.size(), mask, 8);
        if (error == std::errc()) return 0666u & ~mask;
        break;
    }
    return 0644;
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

FileOutcome ReplaceCheck(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return errno == ENOENT ? FileOutcome::Ok : FailureOfErrno(errno);
    // The mount first: on a read-only file system every file is read-only, whatever its mode bits say.
    struct statvfs volume {};
    if (::statvfs(path.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0)
        return FileOutcome::ReadOnlyFileSystem;
    if (!ModeAllowsWrite(status)) return FileOutcome::ReadOnly;
    if (::access(path.c_str(), W_OK) == 0) return FileOutcome::Ok;
    return errno == EROFS ? FileOutcome::ReadOnlyFileSystem : FileOutcome::ReadOnly;
}

bool MayReplaceFile(const std::string& path) {
    return ReplaceCheck(path) == FileOutcome::Ok;
}

FileOutcome DirectFileOperations::MayReplace(const std::string& path) {
    return ReplaceCheck(path);
}

bool WriteFileAtomic(const std::string& path, std::string_view contents, std::size_t readBound) {
    DirectFileOperations files;
    return WriteFileAtomic(path, contents, files, readBound);
}

std::string FileOutcomeReason(FileOutcome outcome) {
    switch (outcome) {
    case FileOutcome::Ok:
        return "saved";
    case FileOutcome::NotFound:
        // A write makes its file: what is missing is the folder it goes in.
        return "folder not found";
    case FileOutcome::IoError:
        return "input/output error";
    case FileOutcome::AccessError:
        return "permission denied";
    case FileOutcome::ReadOnly:
        return "read-only file";
    case FileOutcome::ReadOnlyFileSystem:
        return "read-only file system";
    case FileOutcome::DiskFull:
        return "disk full";
    case FileOutcome::Exists:
        return "file in use";
    case FileOutcome::TooLarge:
        return "too large to be read back";
    case FileOutcome::Other:
        break;
    }
    return "write error";
}

std::string FileErrorReason(int error) {
    switch (error) {
    case ENOENT:
        // An operation on a file that is there no more.
        return "file not found";
    case EISDIR:
        return "is a directory";
    case EIO:
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOSPC:
    case EDQUOT:
        return FileOutcomeReason(OutcomeOfErrno(error));
    default:
        break;
    }
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    std::string text = english ? ::strerror_l(error, english) : "";
    if (text.empty()) return "error " + std::to_string(error);
    // "Device or resource busy" reads "device or resource busy" after a file's name; a word in capitals
    // stays.
    if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' && !(text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

std::string SaveFailedMessage(std::string_view text, const std::string& path, FileOutcome why) {
    return std::string(text) + "\n" + path + " (" + FileOutcomeReason(why) + ")";
}

bool WriteFileAtomic(const std::string& path, std::string_view contents, FileOperations& files,
                     std::size_t readBound) {
    return WriteFileWhole(path, contents, files, readBound) == FileOutcome::Ok;
}

FileOutcome WriteFileWhole(const std::string& path, std::string_view contents, FileOperations& files,
                           std::size_t readBound) {
    if (path.empty()) return FileOutcome::NotFound;
    // What the reader would refuse is not written: the old file, which it reads, stays.
    if (contents.size() > readBound) return FileOutcome::TooLarge;
    const fs::path target(WriteTargetOf(path));
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return FailureOfErrno(errno);
    if (exists && !S_ISREG(existing.st_mode)) return FileOutcome::Other;
    if (exists) {
        if (const FileOutcome replace = files.MayReplace(target.string()); replace != FileOutcome::Ok)
            return replace;
    }

    // The temporary file is created new and for its owner alone: the new contents of a file that others
    // may not read never stand in one they may open. A name taken is another writer's file, left alone.
    std::string temporary;
    FileOutcome created = FileOutcome::Exists;
    for (int attempt = 0; attempt < TemporaryNameTries && created == FileOutcome::Exists; ++attempt) {
        temporary = TemporaryNameBeside(target);
        created = files.WriteNewFile(temporary, contents);
    }
    if (created != FileOutcome::Ok) return created;
    auto fail = [&](FileOutcome outcome) {
        files.DeleteFile(temporary);
        return outcome;
    };
    if (!TakeModeOf(temporary, target.string())) return fail(FileOutcome::AccessError);
    if (const FileOutcome flushed = files.FlushToDisk(temporary); flushed != FileOutcome::Ok)
        return fail(flushed);
    if (const FileOutcome renamed = files.RenameFile(temporary, target.string()); renamed != FileOutcome::Ok)
        return fail(renamed);
    // The new name on the disk too. The contents are in place either way, so a folder that cannot be
    // flushed does not make the write a failure.
    const fs::path folder = target.parent_path();
    files.FlushToDisk(folder.empty() ? std::string(".") : folder.string());
    return FileOutcome::Ok;
}

bool IsWriterTemporaryName(std::string_view name, std::string_view ownName) {
    if (ownName.empty() || name.size() <= ownName.size() + 4) return false;
    if (name.substr(0, ownName.size()) != ownName || name.substr(ownName.size(), 4) != ".tmp") return false;
    const std::string_view digits = name.substr(ownName.size() + 4);
    if (digits.size() > 6) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

int RemoveLeftoverTemporaryFiles(const std::string& folder, const std::vector<std::string>& ownNames) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return 0;
    int removed = 0;
    // Stepped with an error code: a folder that cannot be read to its end ends the sweep, not the program.
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        const std::string name = entry.path().filename().string();
        const bool ours = std::any_of(ownNames.begin(), ownNames.end(), [&](const std::string& own) {
            return IsWriterTemporaryName(name, own);
        });
        if (!ours) continue;
        std::error_code entryError;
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

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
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
