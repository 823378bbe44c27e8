// Whole-file reading and writing; a write goes to a temporary file first and then replaces the old one.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a file operation ended. NotFound: a write's folder (or a read's file) is missing; AccessError:
// permission denied; ReadOnly: the file is read-only for this user (its mode bits); ReadOnlyFileSystem:
// the file system it is on is mounted read-only; DiskFull: no space left (or the user's quota is used
// up); TooLarge: the contents are larger than the file's reader takes, so nothing was written.
enum class FileOutcome {
    Ok,
    NotFound,
    IoError,
    AccessError,
    Exists,
    Other,
    ReadOnly,
    DiskFull,
    TooLarge,
    ReadOnlyFileSystem
};

// The read bound of a file that the program never reads back with one.
inline constexpr std::size_t NoReadBound = static_cast<std::size_t>(-1);

// Why a file operation failed, in the words a message gives after the file's name: one wording for each
// cause in every save, print and delete ("disk full", "read-only file", "read-only file system",
// "permission denied", "folder not found", ...).
std::string FileOutcomeReason(FileOutcome outcome);

// The same words for a system error number (errno) of an operation on an existing file (a removal): the
// causes above worded as above, a missing file "file not found", and any other error the C library's text
// in English, whatever language the desktop speaks, with a small first letter ("device or resource
// busy").
std::string FileErrorReason(int error);

// The outcome of a system error number: ENOSPC "disk full", EROFS "read-only file system", ...
FileOutcome OutcomeOfErrno(int error);

// The message of a save that failed: the text, then the file and why, on a line of their own
// ("The file could not be saved.\n/home/pilot/sheet.txt (disk full)").
std::string SaveFailedMessage(std::string_view text, const std::string& path, FileOutcome why);

// The file operations that whole-file writes and the database swap are made of. The program's file-system
// service implements them (so that tests can watch and fail each step); DirectFileOperations does them
// straight on the file system.
class FileOperations {
  public:
    virtual ~FileOperations() = default;
    virtual FileOutcome ReadFile(const std::string& path, std::string& bytes) = 0;
    // Creates a file that does not exist yet, for its owner alone (mode 0600), and writes the bytes into it.
    // A name already taken answers Exists and that file is left as it is; any other failure leaves no file
    // of this call behind.
    virtual FileOutcome WriteNewFile(const std::string& path, std::string_view bytes) = 0;
    // Renames, replacing an existing target.
    virtual FileOutcome RenameFile(const std::string& from, const std::string& to) = 0;
    virtual FileOutcome DeleteFile(const std::string& path) = 0;
    // Forces a file's written bytes, or a folder's entries, onto the disk before a rename relies on them.
    virtual FileOutcome FlushToDisk(const std::string& path) = 0;
    // Whether an existing file may be written over (or deleted as its owner would) by this user: Ok, or
    // ReadOnlyFileSystem when its file system is mounted read-only, else ReadOnly when its mode bits or
    // the system refuse this user. A path that does not exist is Ok as far as the file goes.
    virtual FileOutcome MayReplace(const std::string& path) = 0;
};

class DirectFileOperations : public FileOperations {
  public:
    FileOutcome ReadFile(const std::string& path, std::string& bytes) override;
    FileOutcome WriteNewFile(const std::string& path, std::string_view bytes) override;
    FileOutcome RenameFile(const std::string& from, const std::string& to) override;
    FileOutcome DeleteFile(const std::string& path) override;
    FileOutcome FlushToDisk(const std::string& path) override;
    FileOutcome MayReplace(const std::string& path) override;
};

// Writes the contents whole: into a temporary file beside the target (named "NAME.tmpDIGITS", created
// new and for its owner alone), flushed to disk, given its mode, renamed over the target, then the folder
// flushed. A temporary name that is already taken belongs to another writer: that file is left alone and
// a few other names are tried. A symbolic link is followed and the file it
// points to is replaced; the link stays. An existing target keeps its permission bits (and, where the
// system allows, its owner); its temporary file is its owner's alone until then. A target that the user may
// not write (by its mode bits, or a read-only file system: the operations' MayReplace) is refused and left
// as it was; a new file gets
// the mode new files get. Returns false when anything failed; the old file is then whole.
// readBound is the most bytes the file's reader takes: a file the program would then refuse to read is
// never written (TooLarge), and the old one stays as it was.
bool WriteFileAtomic(const std::string& path, std::string_view contents, std::size_t readBound = NoReadBound);
bool WriteFileAtomic(const std::string& path, std::string_view contents, FileOperations& files,
                     std::size_t readBound = NoReadBound);
// The same, telling how it ended: contents past the read bound are TooLarge, a target the user may not
// write is ReadOnly (ReadOnlyFileSystem on a read-only mount), one that is no regular file Other, and a
// failed step what that step answered.
FileOutcome WriteFileWhole(const std::string& path, std::string_view contents, FileOperations& files,
                           std::size_t readBound = NoReadBound);

// Gives a written temporary file what the file it is to replace has: its permission bits and, where the
// system allows (the superuser's writes), its owner and group; a file that will be new gets the mode new
// files get. False when the mode could not be set.
bool TakeModeOf(const std::string& temporary, const std::string& target);

// Where the digits of the writer's temporary names come from: random, unless a test puts in its own source
// (an empty function puts the random one back).
void UseTemporaryDigits(std::function<unsigned()> source);

// The mode a new file gets: 0666 less the process's file-creation mask (read, not changed).
unsigned NewFileMode();

// The file a write to the path lands in: the path itself, or the end of its chain of symbolic links.
std::string WriteTargetOf(const std::string& path);

// Whether an existing file may be written (or deleted as its owner would) by this user, and if not why:
// ReadOnlyFileSystem when the file system is mounted read-only (asked of the system, not read off the
// mode bits), else ReadOnly by its mode bits for the effective user, group or others or the system's own
// refusal. A path that does not exist is Ok as far as the file goes.
FileOutcome ReplaceCheck(const std::string& path);
// ReplaceCheck is Ok.
bool MayReplaceFile(const std::string& path);

// True for a name the whole-file writer gives the temporary files of the file named ownName
// ("ownName.tmpDIGITS").
bool IsWriterTemporaryName(std::string_view name, std::string_view ownName);

// Removes the whole-file writer's temporary files that a program ended in the middle of a write left in a
// folder: only regular files named as the temporary files of one of the given names (the program's own
// files); a user's "notes.tmp1" stays. Returns how many.
int RemoveLeftoverTemporaryFiles(const std::string& folder, const std::vector<std::string>& ownNames);

// Forces what was written to a file, or the entries of a folder, onto the disk (fsync). Returns false when
// the path cannot be opened or the flush failed.
bool FlushToDisk(const std::string& path);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// The same for a file no larger than maxBytes; a larger one counts as unreadable and is not read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes);

// The text without the UTF-8 byte-order mark that some editors put at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

// Splits a text into lines at CR LF or LF; a last line without a line end counts as a line.
std::vector<std::string> SplitLines(std::string_view text);

// Joins the program folder (or any folder) and a file name.
std::string JoinPath(const std::string& folder, const std::string& name);
