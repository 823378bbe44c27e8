// Reading a database file block by block into one buffer that every search reuses, so that a search never
// holds a copy of a whole file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What tells one version of a file from another without reading it: its identity (device and inode), size,
// and the times of its last write and last change of any kind.
struct DbFileStamp {
    uint64_t Device = 0, Inode = 0, Size = 0;
    int64_t Modified = 0, Changed = 0; // nanoseconds since the epoch
    bool operator==(const DbFileStamp&) const = default;
};
struct stat;
// The stamp of a file's status.
DbFileStamp DbFileStampOf(const struct stat& status);

// The bytes of one database file, a block at a time. Every reader shares one buffer of BlockSize bytes:
// a block stays valid only until the next call of Next or SeekTo on any reader.
class DbBlockReader {
  public:
    static constexpr size_t BlockSize = 512 * 1024;
    // The first block after opening or seeking, where the caller asks for it, so that an airport near the
    // top of the file costs little more than its own line; every next one is BlockSize.
    static constexpr size_t FirstBlockSize = 16 * 1024;

    DbBlockReader() = default;
    DbBlockReader(const DbBlockReader&) = delete;
    DbBlockReader& operator=(const DbBlockReader&) = delete;
    ~DbBlockReader();

    // Opens a regular file; a folder, FIFO or device is refused without waiting on it. False when the file
    // cannot be opened. The file is read up to the size it had when opened (the update replaces the files
    // by renaming, never by writing into them), so that its end costs no further read.
    bool Open(const std::string& path, size_t firstBlock = FirstBlockSize);
    // The next block of the file; empty at the end of the file and after a failed read (see Failed).
    std::string_view Next();
    // Goes on reading from this byte of the file.
    bool SeekTo(uint64_t offset);
    bool Failed() const { return failed_; }
    // Whether the last block read ends at the file's end (the size it had when opened).
    bool AtEnd() const { return offset_ >= size_; }
    // The opened file's stamp, taken when it was opened.
    const DbFileStamp& Stamp() const { return stamp_; }

  private:
    int descriptor_ = -1;
    bool failed_ = false;
    size_t firstSize_ = FirstBlockSize;
    size_t nextSize_ = FirstBlockSize;
    uint64_t offset_ = 0; // the next byte to read
    uint64_t size_ = 0;   // the file's size when opened
    DbFileStamp stamp_;
};

// The same interface over bytes already in memory: the whole text is one block.
class DbTextReader {
  public:
    explicit DbTextReader(std::string_view text) : text_(text) {}
    std::string_view Next() {
        const std::string_view block = text_.substr(position_);
        position_ = text_.size();
        return block;
    }
    bool SeekTo(uint64_t offset) {
        position_ = offset < text_.size() ? static_cast<size_t>(offset) : text_.size();
        return true;
    }
    bool Failed() const { return false; }
    bool AtEnd() const { return position_ >= text_.size(); }

  private:
    std::string_view text_;
    size_t position_ = 0;
};
