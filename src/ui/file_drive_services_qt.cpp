// The Qt-side file operations that tell how they failed, and the drive letters.
#include <QStorageInfo>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/drive_letters.h"
#include "base/file_io.h"
#include "ui/services_qt.h"

namespace ui {

namespace {

FileOutcome OutcomeOfErrno(int error) {
    switch (error) {
    case 0:
        return FileOutcome::Ok;
    case ENOENT:
    case ENOTDIR:
        return FileOutcome::NotFound;
    case EIO:
        return FileOutcome::IoError;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileOutcome::AccessError;
    default:
        return FileOutcome::Other;
    }
}

} // namespace

FileOutcome QtFileSystem::ReadFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return FileOutcome::Other;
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
    if (failed) return readError == 0 ? FileOutcome::IoError : OutcomeOfErrno(readError);
    return FileOutcome::Ok;
}

FileOutcome QtFileSystem::WriteNewFile(const std::string& path, std::string_view bytes) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return OutcomeOfErrno(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return FileOutcome::Ok;
    const FileOutcome outcome = OutcomeOfErrno(writeError != 0 ? writeError : errno);
    return outcome == FileOutcome::Ok ? FileOutcome::IoError : outcome;
}

FileOutcome QtFileSystem::RenameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return OutcomeOfErrno(error.value());
}

FileOutcome QtFileSystem::DeleteFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::remove(path, error) && !error) return FileOutcome::NotFound;
    return OutcomeOfErrno(error.value());
}

FileOutcome QtFileSystem::FlushToDisk(const std::string& path) {
    errno = 0;
    if (::FlushToDisk(path)) return FileOutcome::Ok;
    const FileOutcome outcome = OutcomeOfErrno(errno);
    return outcome == FileOutcome::Ok ? FileOutcome::IoError : outcome;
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
