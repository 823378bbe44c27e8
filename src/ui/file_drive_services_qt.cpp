// The file-system service's own operations (the ground's, straight on the file system), removing a file
// with the reason when it stays, and the drive letters.
#include <QStorageInfo>
#include <cerrno>
#include <cstdio>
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

FileOutcome QtFileSystem::MayReplace(const std::string& path) {
    return direct_.MayReplace(path);
}

FileRemoval QtFileSystem::RemoveFile(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return {false, FileErrorReason(errno)};
    // A read-only file stays, whatever its folder allows; on a read-only file system nothing goes.
    if (const FileOutcome replace = MayReplace(path); replace != FileOutcome::Ok)
        return {false, FileOutcomeReason(replace)};
    // Only a file: a folder answers "is a directory" and stays, empty or not.
    if (::unlink(path.c_str()) != 0) return {false, FileErrorReason(errno)};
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
