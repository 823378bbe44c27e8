// The file-system service's own operations (the ground's, straight on the file system), and the drive
// letters.
#include <QStorageInfo>
#include <cstdio>
#include <filesystem>
#include <system_error>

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
