// The integrity record of the airport database: its text, its reading, and the check of the files
// against it, remembered while the files stay the same.
#include "airportdb/db_integrity.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "airportdb/airport_db.h"
#include "airportdb/db_block_reader.h"
#include "base/file_io.h"
#include "base/record_file.h"

namespace {

constexpr const char* RecordHeader = "Varkel airport database integrity";
constexpr const char* DigestName = "SHA-256";
constexpr int RecordLines = 8;
constexpr size_t DigestHexLength = 64;

bool DigestsFail = false;     // FailDbDigests
int DigestsBeforeFailure = 0; // FailDbDigestNumber: digests still to make before the one that fails

bool DigestFailsNow() {
    if (DigestsBeforeFailure == 0) return DigestsFail;
    return --DigestsBeforeFailure == 0 || DigestsFail;
}

// SHA-256 over bytes fed in pieces.
class Sha256 {
  public:
    Sha256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
        ok_ = !DigestFailsNow() && context_ && EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) == 1;
    }
    void Feed(std::string_view bytes) {
        ok_ = ok_ && EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) == 1;
    }
    // The digest in lower-case hex; empty when the library failed.
    std::string Hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!ok_ || EVP_DigestFinal_ex(context_.get(), digest, &length) != 1) return {};
        static constexpr char Digits[] = "0123456789abcdef";
        std::string hex;
        for (unsigned int i = 0; i < length; ++i) {
            hex.push_back(Digits[digest[i] >> 4]);
            hex.push_back(Digits[digest[i] & 0xF]);
        }
        return hex;
    }

  private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_;
    bool ok_ = false;
};

// The record's text for these values, as the writer writes it.
std::string RecordText(const DbFileRecord& airports, const DbFileRecord& runways) {
    RecordWriter writer;
    writer.Text(RecordHeader);
    writer.Text(DigestName);
    for (const auto& [name, file] : {std::pair{AirportDbFileName, &airports}, {RunwayDbFileName, &runways}}) {
        writer.Text(name);
        writer.Raw(std::to_string(file->Size));
        writer.Text(file->Digest);
    }
    return writer.Contents();
}

std::optional<DbFileRecord> ReadFileRecord(const RecordReader& reader, int first, const char* name) {
    if (reader.Text(first) != name) return std::nullopt;
    const std::string size = reader.Text(first + 1);
    DbFileRecord record;
    const char* end = size.data() + size.size();
    const auto [at, error] = std::from_chars(size.data(), end, record.Size);
    if (size.empty() || error != std::errc() || at != end) return std::nullopt;
    record.Digest = reader.Text(first + 2);
    if (record.Digest.size() != DigestHexLength ||
        record.Digest.find_first_not_of("0123456789abcdef") != std::string::npos)
        return std::nullopt;
    return record;
}

// Whether the file's bytes, read through from its start, have the recorded size and digest; the reader is
// left at the start again. Nothing when the file could not be read or the digest library failed.
std::optional<bool> FileMatches(DbBlockReader& reader, const DbFileRecord& record) {
    if (reader.Stamp().Size != record.Size) return false;
    if (!reader.SeekTo(0)) return std::nullopt;
    Sha256 digest;
    uint64_t size = 0;
    for (std::string_view block = reader.Next(); !block.empty(); block = reader.Next()) {
        digest.Feed(block);
        size += block.size();
    }
    if (reader.Failed() || !reader.SeekTo(0)) return std::nullopt;
    const std::string hex = digest.Hex();
    if (hex.empty()) return std::nullopt;
    return size == record.Size && hex == record.Digest;
}

// The record file's text and stamp, read through one descriptor so that the two belong together.
struct RecordFile {
    bool Missing = false;
    std::optional<std::string> Text;
    DbFileStamp Stamp;
};

RecordFile ReadRecordFile(const std::string& path) {
    RecordFile file;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        file.Missing = errno == ENOENT;
        return file;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<uint64_t>(status.st_size) <= MaxRecordFileBytes) {
        file.Stamp = DbFileStampOf(status);
        std::string text(static_cast<size_t>(status.st_size), '\0');
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t count = ::read(descriptor, text.data() + done, text.size() - done);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            done += static_cast<size_t>(count);
        }
        if (done == text.size()) file.Text = std::move(text);
    }
    ::close(descriptor);
    return file;
}

// The last check that read the files through, and what it found.
struct RememberedCheck {
    std::string Folder;
    DbFileStamp Airports, Runways, Record;
    DbIntegrity Answer = DbIntegrity::Mismatch;
};
std::optional<RememberedCheck> Remembered;

} // namespace

std::string Sha256Hex(std::string_view bytes) {
    Sha256 digest;
    digest.Feed(bytes);
    return digest.Hex();
}

std::string DbIntegrityRecordText(std::string_view airportFile, std::string_view runwayFile) {
    return RecordText({airportFile.size(), Sha256Hex(airportFile)},
                      {runwayFile.size(), Sha256Hex(runwayFile)});
}

std::string DbIntegrityRecordText(const DbIntegrityRecord& record) {
    return RecordText(record.Airports, record.Runways);
}

std::optional<DbIntegrityRecord> ParseDbIntegrityRecord(std::string_view text) {
    const RecordReader reader = RecordReader::FromText(text);
    if (reader.Count() != RecordLines) return std::nullopt;
    std::optional<DbFileRecord> airports = ReadFileRecord(reader, 3, AirportDbFileName);
    std::optional<DbFileRecord> runways = ReadFileRecord(reader, 6, RunwayDbFileName);
    if (!airports || !runways) return std::nullopt;
    // Only the very text the writer writes for these values: the record reader also takes forms the writer
    // never writes (a byte-order mark, LF-only line ends, a text left unquoted or its closing quote cut, a
    // number in quotes or with leading zeros), and none of them comes from an install.
    if (RecordText(*airports, *runways) != text) return std::nullopt;
    return DbIntegrityRecord{std::move(*airports), std::move(*runways)};
}

bool RecordDatabaseIntegrity(const std::string& folder) {
    const std::optional<std::string> airports = ReadWholeFile(JoinPath(folder, AirportDbFileName));
    const std::optional<std::string> runways = ReadWholeFile(JoinPath(folder, RunwayDbFileName));
    if (!airports || !runways) return false;
    const std::string text = DbIntegrityRecordText(*airports, *runways);
    // A record its reader would refuse (the digest library failed) is never written.
    return ParseDbIntegrityRecord(text) && WriteFileAtomic(JoinPath(folder, DbIntegrityFileName), text);
}

DbIntegrity CheckDbIntegrity(const std::string& folder, DbBlockReader& airports, DbBlockReader& runways) {
    const std::string path = JoinPath(folder, DbIntegrityFileName);
    // The usual case, before every search: nothing changed since the last check, which one look at the
    // record's status tells.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 && errno == ENOENT) return DbIntegrity::RecordMissing;
    if (Remembered && Remembered->Folder == folder && Remembered->Airports == airports.Stamp() &&
        Remembered->Runways == runways.Stamp() && Remembered->Record == DbFileStampOf(status))
        return Remembered->Answer;
    Remembered.reset();
    // The stamp remembered is that of the record read.
    const RecordFile recordFile = ReadRecordFile(path);
    if (recordFile.Missing) return DbIntegrity::RecordMissing;
    if (!recordFile.Text) return DbIntegrity::Mismatch;
    const std::optional<DbIntegrityRecord> record = ParseDbIntegrityRecord(*recordFile.Text);
    DbIntegrity answer = DbIntegrity::Mismatch;
    if (record) {
        const std::optional<bool> airportsMatch = FileMatches(airports, record->Airports);
        if (!airportsMatch) return DbIntegrity::Mismatch;
        const std::optional<bool> runwaysMatch =
            *airportsMatch ? FileMatches(runways, record->Runways) : std::optional<bool>(false);
        if (!runwaysMatch) return DbIntegrity::Mismatch;
        if (*airportsMatch && *runwaysMatch) answer = DbIntegrity::Whole;
    }
    Remembered = RememberedCheck{folder, airports.Stamp(), runways.Stamp(), recordFile.Stamp, answer};
    return answer;
}

void ForgetDbIntegrityCheck() {
    Remembered.reset();
}

void FailDbDigests(bool fail) {
    DigestsFail = fail;
}

void FailDbDigestNumber(int call) {
    DigestsBeforeFailure = call > 0 ? call : 0;
}
