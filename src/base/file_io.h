// Whole-file reading and writing; a write goes to a temporary file first and then replaces the old one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The steps of a whole-file write, so that a caller can route them through its own file operations.
// Each returns false when it failed.
class FileWriteSteps {
  public:
    virtual ~FileWriteSteps() = default;
    // Creates a file that does not exist yet and writes the bytes into it. When it fails, it leaves no file
    // of its own behind, and never touches one that it did not create.
    virtual bool WriteNew(const std::string& path, std::string_view bytes) = 0;
    // Forces a file, or the entries of a folder, onto the disk.
    virtual bool Flush(const std::string& path) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
};

// The steps done straight on the file system.
class DirectFileWriteSteps : public FileWriteSteps {
  public:
    bool WriteNew(const std::string& path, std::string_view bytes) override;
    bool Flush(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
};

// Writes the contents whole: into a temporary file beside the target (named "NAME.tmpDIGITS"), flushed to
// disk, renamed over the target, then the folder flushed. A symbolic link is followed and the file it
// points to is replaced; the link stays. An existing target keeps its permission bits (and, where the
// system allows, its owner); its temporary file is its owner's alone until then. A target that the user may
// not write (by its mode bits, or a read-only file system) is refused and left as it was. Returns false when
// anything failed; the old file is then whole.
bool WriteFileAtomic(const std::string& path, std::string_view contents);
bool WriteFileAtomic(const std::string& path, std::string_view contents, FileWriteSteps& steps);

// The file a write to the path lands in: the path itself, or the end of its chain of symbolic links.
std::string WriteTargetOf(const std::string& path);

// False when an existing file may not be written (or deleted as its owner would) by this user: its mode
// bits for the effective user, group or others, or the system's own answer for a read-only file system.
// A path that does not exist is writable as far as the file goes.
bool MayReplaceFile(const std::string& path);

// True for a name the whole-file writer gives its temporary files ("NAME.tmpDIGITS").
bool IsWriterTemporaryName(std::string_view name);

// Removes the whole-file writer's temporary files left in a folder by a program that ended in the middle
// of a write. Only regular files whose names follow the writer's pattern are touched. Returns how many.
int RemoveLeftoverTemporaryFiles(const std::string& folder);

// Forces what was written to a file, or the entries of a folder, onto the disk (fsync). Returns false when
// the path cannot be opened or the flush failed.
bool FlushToDisk(const std::string& path);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// The same for a file no larger than maxBytes; a larger one counts as unreadable and is not read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Splits a text into lines at CR LF or LF; a last line without a line end counts as a line.
std::vector<std::string> SplitLines(std::string_view text);

// Joins the program folder (or any folder) and a file name.
std::string JoinPath(const std::string& folder, const std::string& name);
