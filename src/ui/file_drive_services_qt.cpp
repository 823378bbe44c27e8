// The file-system service's own operations (the ground's, straight on the file system), removing a file
// with the system's reason when it stays, and the drive letters.
#include <QStorageInfo>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "base/drive_letters.h"
#include "base/file_io.h"
#include "ui/services_qt.h"

namespace ui {

FileOutcome QtFileSystem::ReadFile(const std::string& path, std::string& bytes) {
    return direct_.ReadFile(path, bytes);
}
FileOutcome QtFileSystem::WriteNewFile(const std::string& path, std::string_view bytes) {
    return direct_.WriteNewFile(path, bytes);
}
FileOutcome QtFileSystem::RenameFile(const std::string& from, const std::string& to) {
    return direct_.RenameFile(from, to);
}
FileOutcome QtFileSystem::DeleteFile(const std::string& path) {
    return direct_.DeleteFile(path);
}
FileOutcome QtFileSystem::FlushToDisk(const std::string& path) {
    return direct_.FlushToDisk(path);
}

std::string SystemErrorReason(int error) {
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    std::string text = english ? ::strerror_l(error, english) : "";
    if (text.empty()) return "error " + std::to_string(error);
    // "Permission denied" reads "permission denied" after a file's name; a word in capitals stays.
    if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' && !(text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

std::string WriteFailureReason(const std::string& path, FileOutcome outcome) {
    struct stat status {};
    const bool exists = ::stat(path.c_str(), &status) == 0;
    switch (outcome) {
    case FileOutcome::NotFound:
        return SystemErrorReason(ENOENT);
    case FileOutcome::AccessError:
        return SystemErrorReason(EACCES);
    case FileOutcome::ReadOnly:
        // A file the user may not write, or a new one on a read-only file system.
        return exists ? "read-only file" : SystemErrorReason(EROFS);
    case FileOutcome::DiskFull:
        return SystemErrorReason(ENOSPC);
    case FileOutcome::IoError:
        return SystemErrorReason(EIO);
    case FileOutcome::Other:
        if (exists && S_ISDIR(status.st_mode)) return SystemErrorReason(EISDIR);
        break;
    case FileOutcome::Ok:
    case FileOutcome::Exists:
    case FileOutcome::TooLarge:
        break;
    }
    // No system error stands behind these: the writer's own words ("file in use": no free temporary name).
    return FileOutcomeReason(outcome);
}

FileRemoval QtFileSystem::RemoveFile(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return {false, SystemErrorReason(errno)};
    // A read-only file stays, whatever its folder allows.
    if (!MayReplaceFile(path)) return {false, "read-only file"};
    // Only a file: a folder answers "is a directory" and stays, empty or not.
    if (::unlink(path.c_str()) != 0) return {false, SystemErrorReason(errno)};
    return {true, ""};
}

bool QtFileSystem::IsReadableFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

void QtDrives::UseFolders(std::optional<std::map<char, std::string>> folders) {
    folders_ = std::move(folders);
}

std::string QtDrives::Folder(char letter) {
    if (folders_) {
        const auto found = folders_->find(letter);
        return found == folders_->end() ? std::string() : found->second;
    }
    std::vector<MountedVolume> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        volumes.push_back({volume.rootPath().toStdString(), volume.fileSystemType().toStdString(),
                           volume.isValid() && volume.isReady()});
    const std::map<char, std::string> letters = AssignDriveLetters(volumes);
    const auto found = letters.find(letter);
    return found == letters.end() ? std::string() : found->second;
}

} // namespace ui
