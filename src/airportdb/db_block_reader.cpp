// Block reading of the database files into the one shared buffer.
#include "airportdb/db_block_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The buffer every reader fills; a search reads one file at a time.
std::array<char, DbBlockReader::BlockSize> SharedBlock;

} // namespace

DbFileStamp DbFileStampOf(const struct stat& status) {
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
            static_cast<uint64_t>(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

DbBlockReader::~DbBlockReader() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool DbBlockReader::Open(const std::string& path, size_t firstBlock) {
    if (descriptor_ >= 0) ::close(descriptor_);
    failed_ = false;
    firstSize_ = std::clamp<size_t>(firstBlock, 1, BlockSize);
    nextSize_ = firstSize_;
    offset_ = 0;
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor_ < 0) return false;
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor_);
        descriptor_ = -1;
        return false;
    }
    size_ = static_cast<uint64_t>(status.st_size);
    stamp_ = DbFileStampOf(status);
    return true;
}

std::string_view DbBlockReader::Next() {
    if (descriptor_ < 0 || failed_ || offset_ >= size_) return {};
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(nextSize_, size_ - offset_));
    for (;;) {
        const ssize_t count = ::read(descriptor_, SharedBlock.data(), wanted);
        if (count >= 0) {
            nextSize_ = SharedBlock.size();
            // A file cut shorter since it was opened ends here.
            offset_ = count == 0 ? size_ : offset_ + static_cast<uint64_t>(count);
            return {SharedBlock.data(), static_cast<size_t>(count)};
        }
        if (errno != EINTR) {
            failed_ = true;
            return {};
        }
    }
}

bool DbBlockReader::SeekTo(uint64_t offset) {
    if (descriptor_ < 0 || failed_) return false;
    if (::lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) < 0) failed_ = true;
    offset_ = offset;
    nextSize_ = firstSize_;
    return !failed_;
}
